#pragma once
// The presence display of the teachers' and diplomas' lists: a store of the
// presence weeks and weekly minutes of every teacher or class, rebuilt from
// the placed courses once the display was first shown, and a pool of 61
// read-only week editors that the lists place in their visible rows (editor
// 0 is the months header). The sheet frame itself takes no room: it only
// makes and frees the store and the pool as the display comes and goes.

#include <QWidget>
#include <cstdint>
#include <string>

#include "screens/planning/plannings/rules/Presences.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

class TQLSkinCustomDomaine;

VT_TEXTE(SupAffDomaineDePresencePatienceReconstructionAffichage, "Calcul des domaines de présence...")

inline constexpr int32_t NombreEditeursDePresence = 61;

// Rebuilt only once the display was shown; nothing before. The kind shown
// (teachers, or classes with their TD groups and options) is the list's.
void ReconstruireDomainesDePresence();
bool DomainesDePresenceActifs();
void DefinirGenreDomainesDePresence(TypeGenreRessource genre);
const TPresences& DomainesDePresence();

void CreerEditeursDePresence();
void DetruireEditeursDePresence();
// Every editor of the pool taken off its parent (the list places them again as it paints).
void DetacherEditeursDePresence();
TQLSkinCustomDomaine* EditeurDePresence(int32_t indice);

// Editor 0 as the months header of the control, 3 pixels below the rectangle's top.
bool AfficherEnteteDomaineDePresence(const QRect& rectangle, QWidget* controle);
// Editor `indice` (1 to 60) showing the presence weeks of a resource, or of a
// student (those of its diplomas, TD groups and options), each week's hint
// telling its time in courses. Nothing while the store is rebuilt, for an
// index past the pool, or before the store is active. An editor already
// showing the same weeks at the same place is left alone: placing a child
// while the list paints would ask the list to paint again.
bool AfficherDomaineDePresenceRessource(const QRect& rectangle, int32_t indice, uint32_t ressource, QWidget* liste);
bool AfficherDomaineDePresenceEleve(const QRect& rectangle, int32_t indice, uint32_t eleve, QWidget* liste);

// The time in courses of that week: "1h30"; "0h00" without presence.
std::string TexteDureePresenceRessource(int32_t semaine, uint32_t ressource);
std::string TexteDureePresenceEleve(int32_t semaine, uint32_t eleve);

class TFicheAffichageDomaineDePresence : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  TFicheAffichageDomaineDePresence(QWidget* parent, int32_t genreListe);
  QSize CalculerDimensions(TClasseTaille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille, const QRect&, const QRect& zone) override;
  void Afficher() override;
  void Masquer() override;
  void Actualiser(int32_t code) override;

 private:
  int32_t genre_;
};

}  // namespace vt
