/*
 * Hands one catalogue to the Register function of each art class in turn, so that a single call to
 * RegisterAll gathers the sprites of ships, enemies, effects and interface alike. Nothing is
 * collected automatically: a new art class needs its include here and its own call in RegisterAll,
 * or its names stay out of the catalogue this function fills.
 */
#include "game/fx/SpriteRecipes.h"

#include "game/fx/BackdropArt.h"
#include "game/fx/DecorArt.h"
#include "game/fx/BeamArt.h"
#include "game/fx/DuckArt.h"
#include "game/fx/BossArt.h"
#include "game/fx/EnemyArt.h"
#include "game/fx/HudArt.h"
#include "game/fx/ItemArt.h"
#include "game/fx/ParticleArt.h"
#include "game/fx/PickupArt.h"
#include "game/fx/ProjectileArt.h"
#include "game/fx/RobotArt.h"
#include "game/fx/ShipArt.h"
#include "game/fx/ShipRigArt.h"
#include "game/fx/UiArt.h"
#include "game/fx/UiWidgetArt.h"

namespace orbitwing {

void SpriteRecipes::RegisterAll(eng::SpriteCatalogue& catalogue) {
    ShipArt::Register(catalogue);
    ShipRigArt::Register(catalogue);
    DuckArt::Register(catalogue);
    EnemyArt::Register(catalogue);
    ProjectileArt::Register(catalogue);
    PickupArt::Register(catalogue);
    ParticleArt::Register(catalogue);
    BeamArt::Register(catalogue);
    BackdropArt::Register(catalogue);
    DecorArt::Register(catalogue);
    UiArt::Register(catalogue);
    UiWidgetArt::Register(catalogue);
    HudArt::Register(catalogue);
    RobotArt::Register(catalogue);
    ItemArt::Register(catalogue);
    BossArt::Register(catalogue);
}

}  // namespace orbitwing
