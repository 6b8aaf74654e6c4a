// Trigger overlaps are our own yes-or-no tests; they must say what Bullet's narrow phase says in a
// step (its contact algorithms, a point at distance <= 0), near every kind of boundary.

#include <memory>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "engine/physics/internal/ShapeOverlap.h"

namespace ak::test {
namespace {

// Whether Bullet's step-time narrow phase finds a point at distance <= 0, and the distance nearest
// to zero it found (poses too close to the boundary to call are left out).
struct Reference {
    bool overlap = false;
    float closest = 1e9f;
};

// One collision world for every pose: the objects go in and out, so no pair outlives its pose.
class Bullet {
public:
    Reference Says(btCollisionShape& a, const btTransform& ta, btCollisionShape& b, const btTransform& tb) {
        btCollisionObject oa;
        btCollisionObject ob;
        oa.setCollisionShape(&a);
        ob.setCollisionShape(&b);
        oa.setWorldTransform(ta);
        ob.setWorldTransform(tb);
        oa.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        world_.addCollisionObject(&oa);
        world_.addCollisionObject(&ob);
        world_.performDiscreteCollisionDetection();
        Reference r;
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold& m = *dispatcher_.getManifoldByIndexInternal(i);
            for (int j = 0; j < m.getNumContacts(); ++j) {
                const float d = m.getContactPoint(j).getDistance();
                r.overlap = r.overlap || d <= 0.0f;
                if (std::abs(d) < std::abs(r.closest)) r.closest = d;
            }
        }
        world_.removeCollisionObject(&oa);
        world_.removeCollisionObject(&ob);
        return r;
    }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
};

struct ShapePair {
    const char* name;
    std::shared_ptr<btConvexShape> a;
    std::shared_ptr<btConvexShape> b;
};

std::shared_ptr<btConvexShape> Box(float x, float y, float z, float margin = 0.04f) {
    auto box = std::make_shared<btBoxShape>(btVector3(x, y, z));
    box->setMargin(margin);
    return box;
}

class ShapeOverlap : public ::testing::TestWithParam<ShapePair> {};

// Shape b walks out from shape a's centre along faces, edges, corners and a skewed direction,
// turned and not, in 1 cm steps.
TEST_P(ShapeOverlap, AgreesWithBulletsNarrowPhase) {
    const ShapePair& p = GetParam();
    const btVector3 directions[] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0.3f, 1, 0.7f}};
    const btQuaternion turns[] = {btQuaternion::getIdentity(), btQuaternion(btVector3(0, 1, 0), 0.6f),
                                  btQuaternion(btVector3(1, 1, 0).normalized(), 0.9f)};
    Bullet bullet;
    int compared = 0;
    int overlaps = 0;
    for (const btVector3& direction : directions) {
        for (const btQuaternion& turn : turns) {
            for (int step = 0; step < 400; ++step) {
                const btTransform ta(btQuaternion::getIdentity(), btVector3(0, 0, 0));
                const btTransform tb(turn, direction.normalized() * (0.01f * static_cast<float>(step)));
                const Reference r = bullet.Says(*p.a, ta, *p.b, tb);
                if (std::abs(r.closest) < 0.005f) continue;
                ++compared;
                overlaps += r.overlap;
                EXPECT_EQ(bullet::ShapesOverlap(*p.a, ta, *p.b, tb), r.overlap)
                    << "b at " << tb.getOrigin().x() << ", " << tb.getOrigin().y() << ", " << tb.getOrigin().z();
            }
        }
    }
    EXPECT_GT(overlaps, 0);
    EXPECT_GT(compared - overlaps, 0);
}

const ShapePair PAIRS[] = {
    {"SphereSphere", std::make_shared<btSphereShape>(1.0f), std::make_shared<btSphereShape>(0.5f)},
    {"SphereBox", std::make_shared<btSphereShape>(1.0f), Box(0.5f, 1.0f, 0.3f)},
    {"BoxSphere", Box(1.0f, 0.5f, 2.0f), std::make_shared<btSphereShape>(0.7f)},
    {"BoxBox", Box(1.0f, 1.0f, 1.0f), Box(0.5f, 0.8f, 0.3f)},
    {"ThinBoxBox", Box(2.0f, 0.02f, 2.0f, 0.01f), Box(0.5f, 0.5f, 0.5f)},
    {"CapsuleBox", std::make_shared<btCapsuleShape>(0.3f, 1.1f), Box(1.0f, 0.5f, 0.5f)},
    {"SphereCapsule", std::make_shared<btSphereShape>(1.5f), std::make_shared<btCapsuleShapeZ>(0.3f, 1.1f)},
};
INSTANTIATE_TEST_SUITE_P(Physics, ShapeOverlap, ::testing::ValuesIn(PAIRS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
