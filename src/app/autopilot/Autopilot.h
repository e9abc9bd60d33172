#pragma once
/// Plays the game like a thumb on the screen: before every frame it reads what the station
/// shows (JobFinder), picks the job worth most for the walk, plans a route on the navigation
/// mesh (PathFollower) and pushes the joystick along it in the camera's terms (StickFor). It
/// taps the cash desk's offer and watches the ads it opens, and now and then visits the menus. It
/// never writes game state.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/autopilot/CarObstacles.h"
#include "app/autopilot/Job.h"
#include "app/autopilot/JobFinder.h"
#include "app/autopilot/MenuVisitor.h"
#include "app/autopilot/OfferTaker.h"
#include "app/autopilot/PathFollower.h"
#include "app/autopilot/TriggerPlaces.h"

namespace fc {

class ScriptedAds;
class InvariantMonitor;
struct Station;

class Autopilot {
public:
    /// Seconds standing in an enter-only trigger without effect before stepping out and in.
    static constexpr float kReenterAfter = 0.5f;
    /// How far beyond a trigger's reach a step out goes.
    static constexpr float kStepOutDistance = 1.2f;
    /// The job being done is kept unless another is worth this many seconds more.
    static constexpr float kKeepBonus = 1.5f;
    /// A job held in place is given up after this long there (something is wrong).
    static constexpr float kHoldLimit = 30.0f;
    /// Any other job is given up after this long since first reaching it.
    static constexpr float kFutileAfter = 15.0f;
    /// A job not reached after this long is given up (the way there stays blocked).
    static constexpr float kReachLimit = 25.0f;
    /// Seconds a given-up job is left alone.
    static constexpr double kShunSeconds = 60.0;
    /// Rings searched around a sleeping worker for a spot no car covers: step and reach.
    static constexpr float kBesideStep = 0.2f;
    static constexpr float kBesideReach = 1.6f;
    static constexpr int kBesideDirections = 16;
    /// Seconds of walking a customer's job gains for every second its prompt has been shown,
    /// so that a far customer (the wash) is not left waiting behind a stream of near ones.
    static constexpr float kAgeBonus = 0.25f;

    /// Plays `station`; ads shown by `ads` are watched and closed; rewards are announced to
    /// `monitor`; `seed` drives its own choices (never the scene's generator).
    Autopilot(Station& station, ScriptedAds& ads, InvariantMonitor& monitor, uint64_t seed);

    /// Reads the scene and sets the joystick for the coming frame.
    void Step();

    /// Jobs done, by name, in name order (and the offers taken).
    std::vector<std::pair<std::string, long>> actions() const;
    /// The job under way, if any.
    const std::optional<Job>& current() const { return current_; }

private:
    Vec3 Position() const;
    Vec3 Target(const Job& job, const Vec3& from);
    Vec3 BesideWorker(const Vec3& worker, const Vec3& from) const;
    float Age(const Job& job) const;
    void NoteAges(const std::vector<Job>& jobs);
    // The time `anchor` was first seen asking, in `list`; none when it is not there.
    static const double* AskedSince(const std::vector<std::pair<const GameObject*, double>>& list,
                                    const GameObject* anchor);
    void SetStick(const Vec3& worldDir);
    const Job& Choose(const std::vector<Job>& jobs);
    void NoteDone(const std::vector<Job>& jobs);
    void Work(const Job& job, float dt);
    void AtPlace(const Job& job, float dt);
    bool Shunned(const Job& job) const;
    void GiveUp(const Job& job);

    struct Shun {
        JobKind kind;
        const GameObject* anchor;
        double until;
    };

    Station& st_;
    JobFinder finder_;
    CarObstacles cars_;
    TriggerPlaces places_;
    PathFollower path_;
    OfferTaker offers_;
    MenuVisitor menus_;
    std::optional<Job> current_;
    // Where Choose found the chosen job's place to be (from the same spot), for Work.
    Vec3 chosenTarget_{0.0f};
    bool chosenTargetKnown_ = false;
    bool reachedCurrent_ = false;
    float sinceReached_ = 0.0f;
    float sinceChosen_ = 0.0f;
    double clock_ = 0.0;
    std::vector<Shun> shunned_;
    float atPlaceFor_ = 0.0f;
    float stepOutLeft_ = 0.0f;
    Vec3 stepOutDir_{0.0f};
    std::map<std::string, long> done_;
    /// When each customer's prompt was first seen, by its object; forgotten when it goes.
    /// A handful of objects: a flat list (and its spare for the next step) rather than a tree
    /// built again every step.
    std::vector<std::pair<const GameObject*, double>> since_;
    std::vector<std::pair<const GameObject*, double>> stillAsked_;
};

}  // namespace fc
