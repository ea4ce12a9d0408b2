#include "data/ressources/SignalRessources.h"

#include <array>

#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "database/xi/XiObj.h"

namespace vt {

namespace {

uint64_t generation = 1;
// The tables heard, in the order of Tables(); null when none is heard.
std::array<const void*, 4> ecoutees{};
// The handles through which those tables were last found heard. A handle is
// its table's for the table's whole life (freed with it, after its indexes),
// so while the current handles are these, there is nothing to look at: the
// number is asked at every trial placement, by the thousand.
std::array<const void*, 4> poignees{};

std::array<const void*, 4> Tables() noexcept {
  return {XiRessource, XiRelationRessources, XiPartition, XiLiensPartie};
}

// An index that orders nothing: it only hears the changes of its table. Its
// copy in a cloned table is mute, so that a copy never speaks for the table
// it came from.
class TIndexEcouteRessources : public TIndexXi {
  VT_CLASSE(TIndexEcouteRessources, TIndexXi)
 public:
  TIndexEcouteRessources(TXi* xi, std::size_t rang, bool actif) noexcept : TIndexXi(xi), rang_(rang), actif_(actif) {}
  ~TIndexEcouteRessources() override {
    if (!actif_) return;
    ++generation;
    ecoutees[rang_] = nullptr;
    poignees[rang_] = nullptr;
  }

  bool PeutAjouter(uint32_t, const void*) override { return Noter(); }
  bool PeutModifier(uint32_t, const void*, const void*) override { return Noter(); }
  bool AvantSuppression(uint32_t, const void*) override { return Noter(); }
  // A change that another index refused has been heard all the same: a kept
  // list made again for nothing, never one out of date.
  void ApresModification(uint32_t) override { Noter(); }

  int32_t Comparer(const void*, const void*) const override { return 0; }
  TIndexXi* Cloner(TXi* xi) const override { return Nouveau<TIndexEcouteRessources>(xi, rang_, false); }
  uint32_t ArticleDeRang(uint32_t) override { return 0; }
  uint32_t RangArticle(uint32_t) override { return 0; }
  uint32_t RangCle(const void*, uint32_t) override { return 0; }
  void Lister(TListeCardinal&) override {}
  void Vider() override { Noter(); }

 private:
  bool Noter() const noexcept {
    if (actif_) ++generation;
    return true;
  }

  std::size_t rang_;
  bool actif_;
};

}  // namespace

uint64_t GenerationRessources() noexcept {
  const std::array<const void*, 4> tables = Tables();
  if (tables == poignees) return generation;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const void* table = tables[i] ? &ObjetXi(tables[i]) : nullptr;
    if (table != ecoutees[i]) {
      ++generation;
      ecoutees[i] = table;
      if (table) ObjetXi(tables[i]).AjouterIndex(Nouveau<TIndexEcouteRessources>(&ObjetXi(tables[i]), i, true));
    }
    poignees[i] = tables[i];
  }
  return generation;
}

void SignalerChangementRessources() noexcept { ++generation; }

}  // namespace vt
