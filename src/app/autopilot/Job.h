#pragma once
/// One thing the autopilot sees that wants doing, and where to stand to do it.

#include <string>

#include "platform/base/Math.h"

namespace fc {

class GameObject;

/// What the job is, in the order a busy attendant weighs them.
enum class JobKind {
    HangNozzle,     ///< hang the nozzle in hand back on its pump (frees the slot)
    TakeOutNozzle,  ///< take the nozzle out of a fuelled car (the car leaves)
    InsertNozzle,   ///< put the nozzle in hand into the car
    TakeNozzle,     ///< take a nozzle off a pump whose car waits
    WashConfirm,    ///< let the waiting car through the wash barrier
    WashButton,     ///< start the wash of the car in the bay
    LiftZone,       ///< raise or lower the lift
    AirHose,        ///< take the air hose at the machine, or hang it back after the tyres
    WheelAir,       ///< put the air hose on a tyre, and take it off once the tyre is full
    WakeWorker,     ///< bump a sleeping worker awake
    CollectCoins,   ///< step onto a coin spot with piles
    BuyZone,        ///< stand in the next expansion zone while it takes coins
    CashDesk,       ///< stand still on a cash desk for its offer
    Home,           ///< nothing to do: wait near the pumps
};

/// Stable name of a kind, for the report ("hang-nozzle", ...).
const char* JobName(JobKind kind);

struct Job {
    JobKind kind = JobKind::Home;
    /// Slot, zone, desk or worker index the job belongs to.
    int index = 0;
    /// Where to stand, for a job with no `anchor` (home, a worker to wake). A job with one is
    /// found from its anchor's trigger every time, so it is not read (or worked out) for it.
    Vec3 place{0.0f};
    /// How close counts as standing there.
    float arrive = 0.35f;
    /// Seconds of walking this job is worth waiting for: lower is more urgent.
    float penalty = 0.0f;
    /// Stand still at the place until the job goes away (zone pay-in, cash desk, filling).
    bool hold = false;
    /// The trigger there acts on entering only: standing in it without effect means step out
    /// and in again.
    bool reenter = true;
    /// The object whose trigger the job is, for telling two jobs apart.
    const GameObject* anchor = nullptr;

    bool SameAs(const Job& o) const {
        return kind == o.kind && anchor == o.anchor && index == o.index;
    }
};

}  // namespace fc
