/*
 * Paints small RGBA images from formulas instead of loading them. A table maps names to painters;
 * a painter fills a Canvas layer by layer with signed distance functions, and the canvas is then
 * turned into bytes. Distances combine by simple rules: min joins two shapes, max with a negated
 * distance cuts one out, and abs(d) - w leaves a band around an outline. Nothing is kept between
 * calls except the table and the name list, so a caller that wants a picture again should hold on
 * to it.
 */
#include "platform/sdl/Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/base/Math.h"

namespace fc {
namespace {

// Each picture is painted in layers of signed distance shapes over [-1, 1] squared, y up.
class Canvas {
public:
    // px_ is the side of a pixel in canvas units: the canvas is 2 units wide, so 64 pixels give
    // 0.03125.
    explicit Canvas(int size) : size_(size), px_(2.0f / size), pixels_(size * size, Vec4(0.0f)) {}

    /// Paints `color` wherever `dist` (negative inside) says, antialiased over a pixel.
    void Fill(const Vec4& color, const std::function<float(Vec2)>& dist) {
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                // Samples the pixel's centre. Row 0 gets the highest y because rows are stored
                // from the top while y points up.
                const Vec2 p((x + 0.5f) * px_ - 1.0f, 1.0f - (y + 0.5f) * px_);
                // Coverage ramps over one pixel centred on the outline: 1 at half a pixel inside,
                // 0.5 on the edge, 0 at half a pixel outside. This relies on `dist` being close to
                // a true distance near the edge; a scaled one would blur or harden it.
                const float cover = std::clamp(0.5f - dist(p) / px_, 0.0f, 1.0f);
                if (cover > 0.0f) Over(pixels_[y * size_ + x], color, cover);
            }
    }
    /// Paints a colour that varies over the picture.
    void Shade(const std::function<Vec4(Vec2)>& color) {
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                const Vec2 p((x + 0.5f) * px_ - 1.0f, 1.0f - (y + 0.5f) * px_);
                const Vec4 c = color(p);
                // The colour's own alpha does the blending, so layers painted earlier show through
                // where it is below 1.
                Over(pixels_[y * size_ + x], c, 1.0f);
            }
    }
    Picture Finish(bool track = false, bool sliced = false) const {
        Picture pic{size_, size_, {}, track, sliced};
        pic.rgba.reserve(pixels_.size() * 4);
        for (const Vec4& c : pixels_)
            for (int i = 0; i < 4; ++i)
                pic.rgba.push_back(
                    static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255)));
        return pic;
    }

private:
    // Source-over blending with straight alpha. The sum is divided by the resulting alpha, so
    // white at half coverage on an empty pixel stays white with alpha 0.5 instead of turning grey.
    static void Over(Vec4& dst, const Vec4& src, float cover) {
        const float a = src.a * cover;
        const float outA = a + dst.a * (1.0f - a);
        // Both layers are fully transparent here, and the division below would be by zero.
        if (outA <= 0.0f) return;
        const Vec3 rgb = (Vec3(src) * a + Vec3(dst) * dst.a * (1.0f - a)) / outA;
        dst = Vec4(rgb, outA);
    }
    int size_;
    float px_;
    std::vector<Vec4> pixels_;
};

float Circle(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}
// `half` is the outer half size with the rounding included. For half 0.98 and r 0.6, the point (1,
// 0) gives q = (0.62, -0.38) and a distance of 0.62 - 0.6 = 0.02. The min term supplies the
// negative distance inside, where the length is zero.
float RoundBox(Vec2 p, Vec2 half, float r) {
    const Vec2 q = glm::abs(p) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// A line with round ends and half width w. Clamping h makes points beyond an end measure to that
// end; a and b must differ, or the division is by zero.
float Segment(Vec2 p, Vec2 a, Vec2 b, float w) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - w;
}
// Convex polygon, either winding.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // The sign of the shoelace sum tells the winding: positive is counter-clockwise with y up.
    // `turn` uses it to make the normals below point outwards.
    float area = 0.0f;
    for (size_t i = 0; i < v.size(); ++i) {
        const Vec2 a = v[i], b = v[(i + 1) % v.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float turn = area >= 0.0f ? 1.0f : -1.0f;
    float d = -1e9f;
    for (size_t i = 0; i < v.size(); ++i) {
        const Vec2 a = v[i], b = v[(i + 1) % v.size()];
        const Vec2 n = glm::normalize(Vec2(b.y - a.y, a.x - b.x)) * turn;
        // The largest distance to an edge line is negative only when the point is behind all
        // edges, which is why the shape must be convex. Beyond a corner it is less than the true
        // distance, so corners stay pointed.
        d = std::max(d, glm::dot(p - a, n));
    }
    return d;
}
// An arc of a circle around c (the part below c when `below`), drawn with half width w.
float Arc(Vec2 p, Vec2 c, float r, float w, float halfAngle, bool below) {
    Vec2 q = p - c;
    // Mirrors the point so that the code below handles just the arc under the centre.
    if (!below) q.y = -q.y;
    const float ang = std::atan2(q.x, -q.y);  // 0 straight down
    if (std::abs(ang) <= halfAngle) return std::abs(glm::length(q) - r) - w;
    // Past the arc's span, the distance is taken to the end on the same side as the point, which
    // gives round caps.
    const Vec2 end(r * std::sin(halfAngle) * (ang < 0 ? -1.0f : 1.0f), -r * std::cos(halfAngle));
    return glm::length(q - end) - w;
}

const Vec4 kWhite(1.0f);
const Vec4 kInk(0.16f, 0.12f, 0.10f, 1.0f);

Picture Bubble(bool angry) {
    Canvas c(128);
    c.Fill(kInk, [](Vec2 p) {
        return std::min(Circle(p, {0, 0.08f}, 0.9f),
                        Polygon(p, {{-0.35f, -0.6f}, {-0.05f, -0.75f}, {-0.45f, -1.0f}}));
    });
    c.Fill(kWhite, [](Vec2 p) {
        return std::min(Circle(p, {0, 0.08f}, 0.84f),
                        Polygon(p, {{-0.33f, -0.62f}, {-0.1f, -0.72f}, {-0.41f, -0.92f}}));
    });
    const Vec4 face = angry ? Vec4(0.93f, 0.27f, 0.18f, 1) : Vec4(0.99f, 0.80f, 0.25f, 1);
    c.Fill(kInk, [](Vec2 p) { return Circle(p, {0, 0.1f}, 0.66f); });
    c.Fill(face, [](Vec2 p) { return Circle(p, {0, 0.1f}, 0.61f); });
    c.Fill(kInk, [](Vec2 p) {
        return std::min(Circle(p, {-0.22f, 0.24f}, 0.08f), Circle(p, {0.22f, 0.24f}, 0.08f));
    });
    // The mouth is the top of a circle, highest in the middle at y = -0.06 and lower at both ends,
    // so it curves down for both moods.
    c.Fill(kInk, [](Vec2 p) { return Arc(p, {0, -0.32f}, 0.26f, 0.045f, 0.9f, false); });
    if (angry) {
        // The brows drop towards the nose, from y 0.5 to 0.36; the sad ones below rise instead,
        // from 0.38 to 0.46.
        c.Fill(kInk, [](Vec2 p) {
            return std::min(Segment(p, {-0.38f, 0.5f}, {-0.1f, 0.36f}, 0.05f),
                            Segment(p, {0.38f, 0.5f}, {0.1f, 0.36f}, 0.05f));
        });
    } else {
        c.Fill(kInk, [](Vec2 p) {
            return std::min(Segment(p, {-0.36f, 0.38f}, {-0.1f, 0.46f}, 0.04f),
                            Segment(p, {0.36f, 0.38f}, {0.1f, 0.46f}, 0.04f));
        });
        // A tear, whose tip at y = 0.16 just meets the lower edge of the right eye.
        c.Fill(Vec4(0.3f, 0.6f, 1.0f, 1), [](Vec2 p) {
            return std::min(Circle(p, {0.24f, 0.02f}, 0.07f),
                            Polygon(p, {{0.18f, 0.04f}, {0.30f, 0.04f}, {0.24f, 0.16f}}));
        });
    }
    return c.Finish();
}

Picture Icon(const std::function<float(Vec2)>& dist, int size = 64, bool track = false,
             bool sliced = false) {
    Canvas c(size);
    c.Fill(kWhite, dist);
    return c.Finish(track, sliced);
}

// A round blot fading out at radius 1. `edge` is the width of the fade, so 0.7 keeps it solid out
// to 0.3. The smoothstep a * a * (3 - 2 * a) flattens both ends of the ramp, so no ring shows
// where the fade starts or stops.
Picture Soft(float edge, float darkness) {
    Canvas c(64);
    c.Shade([=](Vec2 p) {
        const float d = glm::length(p);
        const float a = std::clamp((1.0f - d) / edge, 0.0f, 1.0f);
        return Vec4(Vec3(1.0f - darkness), a * a * (3 - 2 * a));
    });
    return c.Finish();
}

using Painter = std::function<Picture()>;

// Corner square of the rounded plates and cards, in canvas points (a radius of about 29).
constexpr float kCardCorner = 48.0f;

// Holds functions, not pictures, so filling the table paints nothing. It is a function-local
// static, built on the first use from wherever that comes.
const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters = {
        {"square",
         [] {
             // Eight pixels are enough: the outermost centres lie at 0.875, half a pixel inside
             // the edge, so coverage is exactly 1 everywhere.
             return Icon([](Vec2 p) { return RoundBox(p, {1, 1}, 0.0f); }, 8);
         }},
        {"rounded",
         [] {
             // Drawn large and shown smaller: the corner stays sharp when minified.
             Picture pic = Icon(
                 [](Vec2 p) {
                     return RoundBox(p, {0.98f, 0.98f}, 0.6f);
                 },
                 128, false, true);
             // A corner piece shows half the picture, one canvas unit, over at most 48 points, so
             // the 0.6 radius above comes out as 28.8.
             pic.corner = kCardCorner;
             return pic;
         }},
        {"disc", [] { return Icon([](Vec2 p) {
                          return Circle(p, {0, 0}, 0.96f);
                      }); }},
        {"ring",
         [] { return Icon([](Vec2 p) {
                  // A band from radius 0.80 to 0.96.
                  return std::abs(Circle(p, {0, 0}, 0.88f)) - 0.08f;
              }); }},
        {"soft", [] { return Soft(0.9f, 0.0f); }},
        {"shadow", [] { return Soft(0.7f, 1.0f); }},
        {"gauge",
         [] {
             // Almost a circle. `corner` stays 0, so slicing makes the end pieces half as high as
             // the bar and the result is a pill.
             return Icon([](Vec2 p) { return RoundBox(p, {0.98f, 0.98f}, 0.97f); }, 64, true, true);
         }},
        {"drop",
         [] {
             return Icon([](Vec2 p) {
                 // The triangle's base at y = -0.1 is 0.5 to each side, where the circle reaches
                 // 0.51, so the join leaves no step.
                 return std::min(Circle(p, {0, -0.3f}, 0.55f),
                                 Polygon(p, {{-0.5f, -0.1f}, {0.5f, -0.1f}, {0.0f, 0.95f}}));
             });
         }},
        {"bolt",
         [] {
             return Icon([](Vec2 p) {
                 return std::min(Polygon(p, {{-0.45f, -0.05f}, {0.2f, 0.95f}, {0.05f, 0.15f}}),
                                 Polygon(p, {{0.45f, 0.05f}, {-0.2f, -0.95f}, {-0.05f, -0.15f}}));
             });
         }},
        {"bubbles",
         [] {
             return Icon([](Vec2 p) {
                 return std::min({Circle(p, {-0.4f, -0.3f}, 0.42f),
                                  Circle(p, {0.35f, -0.4f}, 0.32f),
                                  Circle(p, {0.15f, 0.45f}, 0.38f)});
             });
         }},
        {"wheel",
         [] {
             return Icon([](Vec2 p) {
                 // The tyre covers radii 0.50 to 0.94 and the hub 0 to 0.2; the space between
                 // stays transparent.
                 return std::min(std::abs(Circle(p, {0, 0}, 0.72f)) - 0.22f,
                                 Circle(p, {0, 0}, 0.2f));
             });
         }},
        {"arrow",
         [] {
             return Icon([](Vec2 p) {
                 return std::min(Polygon(p, {{-0.8f, 0.1f}, {0.8f, 0.1f}, {0.0f, 0.95f}}),
                                 RoundBox(p - Vec2(0, -0.4f), {0.3f, 0.55f}, 0.05f));
             });
         }},
        {"star",
         [] {
             return Icon([](Vec2 p) {
                 float d = 1e9f;
                 for (int i = 0; i < 5; ++i) {
                     // The first tip points straight up and the others follow at 72 degree steps.
                     // The notches l and r lie 36 degrees to either side, at radius 0.38 against
                     // 0.95 for the tip.
                     const float a = kPi / 2 + i * 2 * kPi / 5;
                     const Vec2 tip(0.95f * std::cos(a), 0.95f * std::sin(a));
                     const Vec2 l(0.38f * std::cos(a - kPi / 5), 0.38f * std::sin(a - kPi / 5));
                     const Vec2 r(0.38f * std::cos(a + kPi / 5), 0.38f * std::sin(a + kPi / 5));
                     // A star is not convex, so it is put together from triangles that Polygon can
                     // handle: one for the point, one from its base to the centre.
                     d = std::min(d, Polygon(p, {l, tip, r}));
                     d = std::min(d, Polygon(p, {{0, 0}, l, r}));
                 }
                 return d;
             });
         }},
        {"car",
         [] {
             // A small car seen from the side, with a gap around each wheel.
             return Icon([](Vec2 p) {
                 const float body = std::min(RoundBox(p - Vec2(0, -0.15f), {0.95f, 0.28f}, 0.18f),
                                             RoundBox(p - Vec2(-0.1f, 0.25f), {0.5f, 0.25f}, 0.2f));
                 float d = body;
                 for (const float x : {-0.55f, 0.55f}) {
                     // The cut must come before the wheel is added, or it would remove the wheel
                     // too. Radius 0.3 against 0.22 leaves a gap of 0.08.
                     d = std::max(d, -Circle(p, {x, -0.45f}, 0.3f));
                     d = std::min(d, Circle(p, {x, -0.45f}, 0.22f));
                 }
                 return d;
             });
         }},
        {"play",
         [] {
             return Icon([](Vec2 p) {
                 return Polygon(p, {{-0.55f, -0.8f}, {0.8f, 0.0f}, {-0.55f, 0.8f}});
             });
         }},
        {"face_sad", [] { return Bubble(false); }},
        {"face_angry", [] { return Bubble(true); }},
    };
    return painters;
}

}  // namespace

std::optional<Picture> DrawPicture(const std::string& name) {
    const auto& painters = Painters();
    auto it = painters.find(name);
    if (it == painters.end()) return std::nullopt;
    // Paints afresh on each call.
    return it->second();
}

const std::vector<std::string>& PictureNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // The map is ordered, so the names come out sorted.
        for (const auto& [name, painter] : Painters())
            out.push_back(name);
        return out;
    }();
    return names;
}

}  // namespace fc
