#include "app/Demarrage.h"

#include "foundation/values/Methodes.h"

namespace vt {

void EnregistrerUnites() {
  VerrouMetaInfo verrou;
  TMethodesBooleen::MetaInfo();
  TMethodesInteger::MetaInfo();
  TMethodesCardinal::MetaInfo();
  TMethodesInt64::MetaInfo();
  TMethodesReal::MetaInfo();
  TMethodesSingle::MetaInfo();
  TMethodesDateTime::MetaInfo();
  TMethodesString::MetaInfo();
  TMethodesWideString::MetaInfo();
  TMethodesObject::MetaInfo();
  TMethodesInterface::MetaInfo();
  TMethodesClass::MetaInfo();
}

}  // namespace vt
