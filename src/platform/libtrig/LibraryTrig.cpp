// With -DFORECOURT_OWN_TRIG_IN_LIBS=ON the link renames the trig calls of everything linked
// statically (Bullet and Recast built by scripts/build-deps) to these, so the libraries' angles
// come from platform/base/Trig as ours do, with the same bits on every CPU. The C library's
// asinf, acosf and atan2f differ between ARM64 and x86-64 in the last bits.
#include "platform/base/Trig.h"

extern "C" {
float __wrap_sinf(float x) {
    return fc::Sin(x);
}
float __wrap_cosf(float x) {
    return fc::Cos(x);
}
float __wrap_tanf(float x) {
    return fc::Tan(x);
}
float __wrap_asinf(float x) {
    return fc::Asin(x);
}
float __wrap_acosf(float x) {
    return fc::Acos(x);
}
float __wrap_atan2f(float y, float x) {
    return fc::Atan2(y, x);
}
// The compiler merges sinf and cosf of one angle into this.
void __wrap_sincosf(float x, float* s, float* c) {
    *s = fc::Sin(x);
    *c = fc::Cos(x);
}
}
