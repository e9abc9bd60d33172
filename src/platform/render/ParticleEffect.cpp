/*
 * Derives the visible puffs from a few recorded scene times, with no per-puff state. Play, Stop
 * and Clear only write those times and flags; LivePuffs then works out which emission indices are
 * still alive and where each puff is. Deactivating the object ends the run at once, and activating
 * it can begin a new one.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// A fixed scatter per puff index: the same effect always looks the same.
float Scatter(uint32_t k, uint32_t salt) {
    uint32_t h = k * 0x9E3779B1u + salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 16 bits give 0..65535, so 0 maps to -1 and 65535 to 65535 / 32767.5 - 1 = 1.
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;  // -1..1
}

}  // namespace

double ParticleEffect::Now() const {
    return gameObject() ? scene().time() : 0.0;
}

bool ParticleEffect::Emitting(double now) const {
    return playing_ && !stopped_ && (loop || now < playStart_ + duration);
}

void ParticleEffect::Play() {
    const double now = Now();
    if (Emitting(now)) return;
    playing_ = true;
    stopped_ = false;
    playStart_ = now;
}

void ParticleEffect::Stop() {
    if (!playing_ || stopped_) return;
    stopped_ = true;
    stopTime_ = Now();
}

void ParticleEffect::Clear() {
    clearedAt_ = Now();
}

// Latest time a puff can have been born: started at 10 for 1 s and stopped at 10.4, a later call
// gives 10.4.
double ParticleEffect::EmitEnd(double now) const {
    double end = now;
    if (!loop) end = std::min(end, playStart_ + duration);
    if (stopped_) end = std::min(end, stopTime_);
    return end;
}

bool ParticleEffect::isPlaying() const {
    const double now = Now();
    if (!playing_) return false;
    if (Emitting(now)) return true;
    const double end = EmitEnd(now);  // the last puff was born then
    return end > clearedAt_ && now < end + lifetime;
}

std::vector<Puff> ParticleEffect::LivePuffs(double now) const {
    std::vector<Puff> out;
    if (!playing_ || rate <= 0.0f || lifetime <= 0.0f) return out;
    const double from = std::max({playStart_, now - lifetime, clearedAt_});
    const double to = EmitEnd(now);
    const double step = 1.0 / rate;
    // With rate 8, lifetime 1, start 0 and now 2.5, from is 1.5 and firstK 12; puff 12 has reached
    // its full age and is skipped, leaving 13..20. The 1e-9 keeps rounding from losing an edge
    // puff.
    const double firstK = std::ceil((from - playStart_) / step - 1e-9);
    const Transform& t = transform();
    for (double k = std::max(0.0, firstK); playStart_ + k * step <= to + 1e-9; k += 1.0) {
        const double born = playStart_ + k * step;
        const float age = static_cast<float>(now - born);
        if (age < 0.0f || age >= lifetime) continue;
        const auto idx = static_cast<uint32_t>(k);
        const Vec3 side(Scatter(idx, 1), Scatter(idx, 2) * 0.5f, Scatter(idx, 3));
        const Vec3 local = offset + (velocity + side * spread) * age;
        const float u = age / lifetime;
        const float fadeIn = std::min(1.0f, u * 10.0f);
        out.push_back({t.TransformPoint(local), Lerp(startSize, endSize, u), fadeIn * (1.0f - u)});
    }
    return out;
}

void ParticleEffect::OnHierarchyActiveChanged(bool active) {
    if (!active) {
        playing_ = false;
        stopped_ = false;
        return;
    }
    if (playOnEnable) {
        // Otherwise Play would return early on a run already emitting.
        playing_ = false;
        Play();
    }
}

}  // namespace fc
