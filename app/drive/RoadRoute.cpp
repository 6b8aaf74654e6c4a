/*
 * Finds a way along the road's one-way links and then measures places against it. Plan gathers the
 * links near the bus and near the goal, Between joins a pair of them by the shortest way, and the
 * points found become a route with running lengths. Progress moves segment_, the link last found;
 * Offset and the public ProgressNear only read it, so their answers depend on the latest Progress
 * call. Distances to links and along the route are level, ignoring height.
 */
#include "app/drive/RoadRoute.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <queue>
#include <unordered_map>

#include "app/drive/SceneObjects.h"
#include "engine/core/GameObject.h"
#include "game/passengers/PassengerWaypoint.h"
#include "game/traffic/Waypoint.h"

namespace ak {
namespace {

constexpr float SAME_WAY = 0.5f;  // cosine: a lane within 60° of the bus's heading runs its way

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// A vector with almost no level length gives Forward, so callers get a unit direction and no
// division by zero.
Vector3 Unit(const Vector3& v) {
    const Vector3 f = Flat(v);
    const float len = glm::length(f);
    return len > 1e-6f ? f / len : Vec3::Forward;
}

// Where on the segment a..b the point p projects, as a fraction.
float Fraction(const Vector3& a, const Vector3& b, const Vector3& p) {
    // For a at the origin, b at x = 10 and p at x = 4, z = 3 this is 40 / 100 = 0.4. Points beyond
    // either end clamp to that end, and a segment without length counts as its start.
    const Vector3 ab = Flat(b - a);
    const float len2 = glm::dot(ab, ab);
    return len2 > 0.0f ? std::clamp(glm::dot(Flat(p - a), ab) / len2, 0.0f, 1.0f) : 0.0f;
}

float DistanceToSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 on = a + (b - a) * Fraction(a, b, p);
    return glm::length(Flat(p - on));
}

struct Link {
    int from;
    int to;
};

// The road as numbered nodes and links, built afresh for each plan: the road does not change
// while a scene is loaded, and a plan is made once per drive entry.
class Road {
public:
    // Two passes: every waypoint needs its number before links are made, since a successor may
    // come later in the walk. A node's number is its place in both `all` and `nodes`.
    Road() {
        std::unordered_map<const Waypoint*, int> index;
        std::vector<Waypoint*> all;
        for (GameObject* root : SceneObjects::Roots()) {
            for (Waypoint* w : root->GetComponentsInChildren<Waypoint>()) {
                if (w->Type().IsA(TypeOf<PassengerWaypoint>())) continue;
                index.emplace(w, static_cast<int>(all.size()));
                all.push_back(w);
            }
        }
        for (Waypoint* w : all) nodes.push_back(w->transform().position());
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (const Ref<Waypoint>& next : all[i]->nextTargets) {
                // A target that was not collected, such as a passenger waypoint, gives no link;
                // nor does a waypoint that names itself, as such a link has no direction.
                const auto it = index.find(next.Get());
                if (it != index.end() && it->second != static_cast<int>(i)) links.push_back({static_cast<int>(i), it->second});
            }
        }
    }

    Vector3 Direction(const Link& l) const { return Unit(nodes[l.to] - nodes[l.from]); }
    float Distance(const Link& l, const Vector3& p) const { return DistanceToSegment(nodes[l.from], nodes[l.to], p); }
    Vector3 Project(const Link& l, const Vector3& p) const {
        return nodes[l.from] + (nodes[l.to] - nodes[l.from]) * Fraction(nodes[l.from], nodes[l.to], p);
    }

    // The nodes from `start` to `goal` by the shortest way, both included; empty when none.
    std::vector<int> Way(int start, int goal) const {
        // Dijkstra's search. Lengths are never negative, so a node's distance is final once it is
        // taken from the queue, and the search can end at the goal.
        const float INF = std::numeric_limits<float>::infinity();
        std::vector<float> dist(nodes.size(), INF);
        std::vector<int> prev(nodes.size(), -1);
        using Item = std::pair<float, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        dist[static_cast<std::size_t>(start)] = 0.0f;
        open.push({0.0f, start});
        while (!open.empty()) {
            const auto [d, n] = open.top();
            open.pop();
            if (n == goal) break;
            // A node is queued again whenever a shorter way to it turns up; its older, longer
            // entries are dropped here.
            if (d > dist[static_cast<std::size_t>(n)]) continue;
            for (const Link& l : links) {
                if (l.from != n) continue;
                const float nd = d + glm::length(nodes[l.to] - nodes[l.from]);
                if (nd >= dist[static_cast<std::size_t>(l.to)]) continue;
                dist[static_cast<std::size_t>(l.to)] = nd;
                prev[static_cast<std::size_t>(l.to)] = n;
                open.push({nd, l.to});
            }
        }
        if (dist[static_cast<std::size_t>(goal)] == INF) return {};
        std::vector<int> way;
        // Only the start keeps -1, which ends the walk back. With start and goal the same, the way
        // is that one node.
        for (int n = goal; n != -1; n = prev[static_cast<std::size_t>(n)]) way.push_back(n);
        std::reverse(way.begin(), way.end());
        return way;
    }

    std::vector<Vector3> nodes;
    std::vector<Link> links;
};

// The points of the way from `from` on `start` to the first of `ends` (nearest first) that the
// road reaches; empty when it reaches none.
std::vector<Vector3> Between(const Road& road, const Link& start, const Vector3& from, const std::vector<const Link*>& ends,
                                 const Vector3& goal) {
    const Vector3 here = road.Project(start, from);
    for (const Link* end : ends) {
        const Vector3 there = road.Project(*end, goal);
        // On a shared link a goal ahead needs no search. One behind cannot be reached by turning
        // back, so the search runs from the link's end round to its beginning, if the road loops.
        const bool ahead = glm::dot(Flat(there - here), road.Direction(start)) > 0.0f;
        if (end == &start && ahead) return {here, there};
        const std::vector<int> way = road.Way(start.to, end->from);
        if (way.empty()) continue;
        std::vector<Vector3> points{here};
        for (int n : way) points.push_back(road.nodes[static_cast<std::size_t>(n)]);
        points.push_back(there);
        // A projection onto a link's end doubles a node; a zero-length piece has no direction.
        points.erase(std::unique(points.begin(), points.end(), [](const Vector3& a, const Vector3& b) {
                         return glm::length(Flat(a - b)) < 0.01f;
                     }), points.end());
        // If all points fell together, the last is doubled: PointAt and ProgressNear need at least
        // two.
        if (points.size() < 2) points.push_back(there);
        return points;
    }
    return {};
}

}  // namespace

RoadRoute::RoadRoute(std::vector<Vector3> points) : points_(std::move(points)) {
    // Running length at each point: pieces of 10 and 15 m give 0, 10, 25.
    lengths_.push_back(0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i) lengths_.push_back(lengths_.back() + glm::length(Flat(points_[i] - points_[i - 1])));
}

std::optional<RoadRoute> RoadRoute::Plan(const Vector3& from, const Vector3& heading, const Vector3& goal,
                                         const LinkFilter& acceptGoalLink, std::string& why) {
    // Must outlive `starts` and `ends`, which point into its links.
    const Road road;
    // Every lane under the bus that runs its way, nearest first: a lane that leads there wins
    // over a nearer one that does not (a driveway that starts beside the lane).
    std::vector<const Link*> starts;
    for (const Link& l : road.links) {
        if (glm::dot(road.Direction(l), Unit(heading)) >= SAME_WAY && road.Distance(l, from) <= START_RADIUS) starts.push_back(&l);
    }
    if (starts.empty()) {
        why = "no lane under the bus runs the way it faces";
        return std::nullopt;
    }
    // Stable, so links equally near keep the order in which they were collected.
    std::stable_sort(starts.begin(), starts.end(), [&](const Link* a, const Link* b) { return road.Distance(*a, from) < road.Distance(*b, from); });
    std::vector<const Link*> ends;
    for (const Link& l : road.links) {
        if (road.Distance(l, goal) <= GOAL_RADIUS && acceptGoalLink(road.Direction(l))) ends.push_back(&l);
    }
    if (ends.empty()) {
        why = "no lane that serves it passes within " + std::to_string(static_cast<int>(GOAL_RADIUS)) + " m";
        return std::nullopt;
    }
    std::stable_sort(ends.begin(), ends.end(), [&](const Link* a, const Link* b) { return road.Distance(*a, goal) < road.Distance(*b, goal); });
    // The nearest start that reaches any end wins, even if a later start would reach a nearer end.
    for (const Link* start : starts) {
        std::vector<Vector3> points = Between(road, *start, from, ends, goal);
        if (!points.empty()) return RoadRoute(std::move(points));
    }
    why = "no way by the road leads there from the bus";
    return std::nullopt;
}

Vector3 RoadRoute::PointAt(float s) const {
    if (s <= 0.0f) return points_.front();
    std::size_t i = 1;
    while (i + 1 < points_.size() && s > lengths_[i]) ++i;
    const float piece = lengths_[i] - lengths_[i - 1];
    const float t = piece > 0.0f ? (s - lengths_[i - 1]) / piece : 1.0f;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

// segment_ is both the place to search from, passed by value, and the result, so each call starts
// where the last one ended.
float RoadRoute::Progress(const Vector3& p) { return ProgressNear(p, segment_, segment_); }

float RoadRoute::ProgressNear(const Vector3& p, std::size_t from, std::size_t& link) const {
    constexpr std::size_t LOOK = 3;  // links ahead that may hold the nearest point
    float best = std::numeric_limits<float>::infinity();
    std::size_t bestSegment = from;
    // From link 5 this tries links 4 to 8, cut to the links that exist. A place the route passes
    // again further on stays out of reach until the bus gets near it in order.
    const std::size_t first = from > 0 ? from - 1 : 0;
    const std::size_t last = std::min(from + LOOK, points_.size() - 2);
    for (std::size_t i = first; i <= last; ++i) {
        const float d = DistanceToSegment(points_[i], points_[i + 1], p);
        // Two links are equally near at the node they share; the margin keeps the earlier one
        // instead of letting rounding decide.
        if (d < best - 1e-4f) {
            best = d;
            bestSegment = i;
        }
    }
    link = bestSegment;
    const Vector3& a = points_[link];
    const Vector3& b = points_[link + 1];
    return lengths_[link] + Fraction(a, b, p) * (lengths_[link + 1] - lengths_[link]);
}

float RoadRoute::Offset(const Vector3& p) const { return OffsetAt(p, segment_); }

// `link` must come from a lookup on this same route, since point link + 1 is read unchecked.
float RoadRoute::OffsetAt(const Vector3& p, std::size_t link) const {
    return DistanceToSegment(points_[link], points_[link + 1], p);
}

}  // namespace ak
