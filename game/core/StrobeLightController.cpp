/*
 * Drives a strobe bar through one particle system, with one particle per light spot. OnCreate
 * builds decalData, the description of each spot, and a dark particle for each; DisplayParticle
 * copies descriptions into particles and submits the whole array. Colour operations alter only the
 * descriptions, so a new colour appears at the next DisplayParticle of that spot.
 */
#include "game/core/StrobeLightController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace ak {

void StrobeLightController::Describe(TypeInfo<StrobeLightController>& t) {
    t.Field("decalPositions", &StrobeLightController::decalPositions)
        .Field("decalSizes", &StrobeLightController::decalSizes)
        .Field("decalColors", &StrobeLightController::decalColors)
        .Field("gradientColors", &StrobeLightController::gradientColors)
        .Field("gradientTimes", &StrobeLightController::gradientTimes)
        .Operation("DisplayParticle", &StrobeLightController::DisplayParticle)
        .Operation("HideParticle", &StrobeLightController::HideParticle)
        .Operation("HideAllParticle", &StrobeLightController::HideAllParticle)
        .Operation("RandomColor", &StrobeLightController::RandomColor)
        .Operation("UniformRandomColor", &StrobeLightController::UniformRandomColor)
        .Operation("Mirror", &StrobeLightController::Mirror);
}

void StrobeLightController::OnCreate() {
    strobeParticleSystem = gameObject().GetComponentInChildren<ParticleSystem>(true);
    decalData.clear();
    // The positions decide how many spots there are. Where the size or colour list is shorter, the
    // spot keeps the default of ParticleDecalData.
    for (std::size_t i = 0; i < decalPositions.size(); ++i) {
        ParticleDecalData d;
        d.position = decalPositions[i];
        if (i < decalSizes.size()) d.size = decalSizes[i];
        if (i < decalColors.size()) d.color = decalColors[i];
        decalData.push_back(d);
    }
    maxDecal = static_cast<int>(decalData.size());
    // Spots not yet displayed are dark and of no size: the other side of the bar shows nothing
    // until its turn comes.
    ParticleSystem::Particle dark;
    dark.color = Color::Clear();
    dark.size = 0.0f;
    particles.assign(decalData.size(), dark);
    colorGradient = Gradient::FromColors(gradientColors, gradientTimes);
}

// Sides are halves of the list by index, not by position: with 5 spots LEFT is 0 and 1, RIGHT is 2
// to 4. Spots outside the range keep their last state, so LEFT followed by RIGHT lights both until
// HideParticle. An unknown side changes nothing.
void StrobeLightController::DisplayParticle(int side) {
    const int n = std::min({maxDecal, static_cast<int>(decalData.size()), static_cast<int>(particles.size())});
    const int half = maxDecal / 2;
    int from = 0;
    int to = n;
    switch (static_cast<eStrobeSide>(side)) {
    case eStrobeSide::ALL: break;
    case eStrobeSide::LEFT: to = std::min(half, n); break;
    case eStrobeSide::RIGHT: from = half; break;
    default: Log::Warning("strobe: no side ", side, " on ", gameObject().name()); return;
    }
    for (int i = from; i < to; ++i) {
        const ParticleDecalData& d = decalData[static_cast<std::size_t>(i)];
        ParticleSystem::Particle& p = particles[static_cast<std::size_t>(i)];
        p.position = d.position;
        p.size = d.size;
        p.color = d.color;
    }
    ShowSystem(true);
    if (ParticleSystem* system = strobeParticleSystem.Get()) system->SetParticles(particles);
}

// Every spot goes dark whichever side is named: the patterns hide one side by hiding all.
void StrobeLightController::HideParticle(int /*side*/) {
    // Alpha is cleared in the stored particles too, so a later DisplayParticle of one side does
    // not bring the other back.
    for (ParticleSystem::Particle& p : particles) p.color.a = 0.0f;
    if (ParticleSystem* system = strobeParticleSystem.Get()) system->SetParticles(particles);
    ShowSystem(false);
}

// Only switches the object off; the particles keep their colours, so spots lit before return with
// the next DisplayParticle.
void StrobeLightController::HideAllParticle() { ShowSystem(false); }

void StrobeLightController::ChangeColor(const Color& c) {
    for (ParticleDecalData& d : decalData) d.color = c;
}

// Draws a colour for each spot separately, where UniformRandomColor draws once and gives it to
// all.
void StrobeLightController::RandomColor() {
    for (ParticleDecalData& d : decalData) d.color = GradientColor();
}

void StrobeLightController::UniformRandomColor() { ChangeColor(GradientColor()); }

// Appends a reflected copy of each spot, last one first: x of 1, 2, 3 is followed by -3, -2, -1.
// The start index is read once, so the copies are not themselves mirrored.
void StrobeLightController::Mirror() {
    for (std::size_t i = decalData.size(); i-- > 0;) {
        ParticleDecalData copy = decalData[i];
        copy.position.x = -copy.position.x;
        decalData.push_back(copy);
    }
}

void StrobeLightController::ShowSystem(bool shown) {
    if (ParticleSystem* system = strobeParticleSystem.Get()) system->gameObject().SetActive(shown);
}

Color StrobeLightController::GradientColor() const { return colorGradient.Evaluate(Random::Range(0.0f, 1.0f)); }

}  // namespace ak
