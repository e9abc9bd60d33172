#pragma once
/// Rating popup requests, counted.

#include "platform/services/RatingService.h"

namespace fc {

class ScriptedRating : public RatingService {
public:
    void RequestReview() override { ++requests_; }
    /// Popups requested so far.
    int requests() const { return requests_; }

private:
    int requests_ = 0;
};

}  // namespace fc
