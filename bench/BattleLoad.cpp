/*
 * Lays out bodies and rock outlines from one seeded generator and moves the bodies in straight
 * lines that turn back at the field's edges.
 */
#include "bench/BattleLoad.h"

#include <cmath>

namespace bench {

void BattleBody::Move(float dt) {
    position += velocity * dt;
    // The turn comes after the crossing: from x 2.79 at speed 2, a 1/60 s step reaches 2.823 and
    // the next returns to 2.79. A shorter second step could end outside and flip it again.
    if (position.x < -2.8f || position.x > 2.8f) velocity.x = -velocity.x;
    if (position.y < -5 || position.y > 5) velocity.y = -velocity.y;
    angle += spin * dt;
}

namespace {

std::shared_ptr<const eng::PolygonShape> RockOutline(BattleRng& rng) {
    std::vector<eng::Vec2> outline;
    // Next01 stays below 1, so this gives 10 to 14 corners.
    int corners = 10 + static_cast<int>(rng.Next01() * 5);
    for (int i = 0; i < corners; ++i) {
        float a = static_cast<float>(i) * 2 * eng::kPi / static_cast<float>(corners);
        float r = 0.4f * rng.Range(0.75f, 1.25f);
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return std::make_shared<const eng::PolygonShape>(outline);
}

}  // namespace

BattleLoad::BattleLoad() {
    struct Group {
        BattleBody::Kind kind;
        int layer, count;
    };
    using Kind = BattleBody::Kind;
    // BattleQueries masks these layers: 128 is layer 7, 256 is 8, 640 is 7 and 9.
    const Group groups[] = {{Kind::Shot, 9, 100}, {Kind::Enemy, 7, 60}, {Kind::Pickup, 8, 60}, {Kind::Rock, 7, 20}};
    for (auto& r : rocks) r = RockOutline(rng);
    for (const Group& g : groups) {
        for (int k = 0; k < g.count; ++k) {
            BattleBody& b = bodies.emplace_back();
            b.kind = g.kind;
            b.layer = g.layer;
            b.rock = k % 4;
            b.position = {rng.Range(-2.8f, 2.8f), rng.Range(-5, 5)};
            b.velocity = {rng.Range(-2, 2), rng.Range(-4, 1)};
            b.spin = rng.Range(-90, 90);
            b.scale = rng.Range(0.5f, 1);
        }
    }
}

}  // namespace bench
