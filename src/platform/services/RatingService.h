#pragma once
/// The platform's own rate-this-app popup.

namespace fc {

class RatingService {
public:
    virtual ~RatingService() = default;
    /// Asks the platform to show its rating popup; it decides by itself whether it does.
    virtual void RequestReview() = 0;
};

}  // namespace fc
