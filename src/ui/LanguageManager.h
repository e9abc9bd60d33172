#pragma once
/// Chooses the language from the device and writes every listed label in it.

#include <string>

#include "platform/scene/Behaviour.h"

namespace fc {

class LanguageManager : public Behaviour {
public:
    /// The language's word for collecting the penalty fund.
    std::string toplatext;
};

}  // namespace fc
