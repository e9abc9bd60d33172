/*
 * Copies the build's address macros into the link fields by position, so their order must follow
 * the struct's.
 */
#include "ui/OutwardLinks.h"

#ifndef FORECOURT_URL_TERMS
#error "the outward links are settings of the build (FORECOURT_URL_* in CMakeLists.txt)"
#endif

namespace fc {

OutwardLinks OutwardLinks::OfBuild() {
    return {FORECOURT_URL_TERMS, FORECOURT_URL_PRIVACY, FORECOURT_URL_STORE, FORECOURT_URL_COMPANY,
            FORECOURT_URL_MAIL};
}

}  // namespace fc
