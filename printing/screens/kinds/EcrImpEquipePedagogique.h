#pragma once
// The teaching team of diplomas ("CLASSES.INTERVENANT") or of rooms
// ("SALLES.INTERVENANT"): the teachers who teach there, each with the
// subjects taught and the hours, over the year or the user's period as the
// teaching-team display counts them; one list for all the chosen resources
// or one list a resource, a page each on request. The team itself is the
// display's computation, reached through `PortsImpressionEquipe`, which
// the program fills at start.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/rules/Options.h"
#include "printing/screens/kinds/rules/ListesParRessource.h"

class QCheckBox;

namespace vt {

class TImprimableEquipe;

VT_TEXTE(EcrImpEquipePedagogiqueTitreFenetre, "Impression de l'équipe pédagogique")
VT_TEXTE(EcrImpSalleIntervenantTitreFenetre, "Impression des intervenants des salles")
VT_TEXTE(EcrAffEquipePedagogiqueListeIntervenants, "Liste des intervenants")
VT_TEXTE(EcrAffEquipePedagogiqueUneListeDIntervenantParDiplome, "Une liste d'intervenants par diplôme")
VT_TEXTE(EcrAffEquipePedagogiqueTDetOption, "TD et option")
VT_TEXTE(EcrAffEquipePedagogiqueUneListeDIntervenantParSalle, "Une liste d'intervenants par salle")
VT_TEXTE(EcrAffEquipePedagogiqueSemainesConcernes, "semaine(s) concernée(s)")
VT_TEXTE(EcrImpEquipePedagogiqueSuite, "(suite)")
VT_TEXTE(SupConstAnneeComplete, "Année complète")

// One line of a teaching team, in the display's order.
struct TEntreeEquipeImp {
  int32_t Niveau = 1;  // 1 teacher, 2 subject of the teacher, 3 subject as the resource names it
  uint32_t Professeur = 0;
  uint32_t Matiere = 0;  // the subject written (none at level 1)
  int64_t Duree = 0;     // minutes
};

struct TPortsImpressionEquipe {
  // The teaching-team display's choices: whether it counts the whole year,
  // and the detail level of its list. Unset: the year, level 2.
  std::function<bool()> AnneeComplete;
  std::function<int32_t()> Niveau;
  // The team of the resources (each with whether a diploma's parts count
  // in) over the weeks (bit n), at the level: the lines shown.
  std::function<std::vector<TEntreeEquipeImp>(const std::vector<uint32_t>& ressources,
                                              const std::vector<bool>& avecParties, uint64_t semaines,
                                              int32_t niveau)>
      Equipe;
};
TPortsImpressionEquipe& PortsImpressionEquipe();

// A list's header cut at blanks within the printable width (millimetres),
// in bold, by the print's column formatter at the output's resolution
// (dots per inch).
QStringList CouperEnteteEquipe(const QString& texte, const TPoliceImpression& police, long double largeurMm,
                               int32_t dpi);

class TFicheImpEquipePedagogique : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  // Nothing of the current tab's kind: MessageRefus.
  explicit TFicheImpEquipePedagogique(QWidget* parent = nullptr);
  ~TFicheImpEquipePedagogique() override;

  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;
  // The rooms' print (from the key).
  bool Salles() const noexcept { return salles_; }

  bool UneListeParRessource = true, UneListeParPage = true;
  QCheckBox* CaseParRessource() const noexcept { return parRessource_; }
  QCheckBox* CaseParPage() const noexcept { return parPage_; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;
  void showEvent(QShowEvent* e) override;

 private:
  TImprimableEquipe* imprimable_ = nullptr;
  bool salles_ = false;
  QCheckBox* parRessource_ = nullptr;
  QCheckBox* parPage_ = nullptr;
};

}  // namespace vt
