// Every concrete tool and problem registers its builder here.

#include "game/Game/Builders/MemberFamilies.h"
#include "game/Game/C_MemberRegistry.h"

void RegisterGameMembers() {
  RegisterRubbingMembers();
  RegisterSequenceFamilies();
}
