#pragma once
/// The pool of coin fly effects: its children, inactive while idle, each carry a
/// `CurvedMotionExample` and a label. A pick-up hands its two amounts to the first idle effect,
/// which credits them when its label rises.

#include "platform/scene/Behaviour.h"

namespace fc {

class CurvedMotionExample;
class GameManager;

class CoinAnimParent : public Behaviour {
public:
    /// Logged when every effect is busy.
    static constexpr const char* kPoolEmpty = "Aktif olmayan bir child bulunamadı!";

    /// Shows and credits `coin` for the counter and `angercoin` for the penalty fund. With every
    /// effect busy the amounts are credited at once, unanimated, so the player loses nothing.
    void CoinAnim(int coin, int angercoin);
    /// The effect of the first child whose own active flag is off, or nullptr when all are busy.
    CurvedMotionExample* ActiveChild() const;

private:
    GameManager* Ledger() const;
};

}  // namespace fc
