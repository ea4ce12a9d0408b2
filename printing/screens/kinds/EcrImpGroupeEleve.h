#pragma once
// The students of groups ("GROUPES.LISTEELEVES"): for each group (or
// class, TD group or option when the groups tab shows components) of the
// selection, extraction or all, its students by name, one list a group (a
// list that fits a page kept on one, a page a list on request) or one list
// for all; the TD, option and e-mail columns on request. When the output
// makes one document a group, one list a group and a page a list are
// forced for that run only.

#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "printing/screens/kinds/rules/ImpressionsGroupes.h"

class QCheckBox;

namespace vt {

inline const TChaineRessource GroupeEleveTitreFenetre{"EcrImpDiplomeEleveTitreFenetre",
                                                      "Impression des listes d'étudiants"};
inline const TChaineRessource GroupeEleveTitrePage{"EcrImpDiplomeEleveListeEleves", "Listes d'étudiants"};
inline const TChaineRessource GroupeEleveTitreDocument{"EcrImpDiplomeEleveListeEtudiants", "Listes d'étudiants"};
VT_TEXTE(EcrImpGroupeEleveUneListeParGroupe, "Une liste par groupe")
VT_TEXTE(EcrImpGroupeEleveUneListeParGroupeDIplomeTDOption, "Une liste par groupe, diplôme, TD ou option")
inline const TChaineRessource GroupeEleveColonnes{"SupImpressionColonnesOptionnelles", "Colonnes optionnelles"};
inline const TChaineRessource GroupeEleveEmail{"SupConstEmail", "E-mail"};

class TImprimableGroupeEleve;
class TProprietes;
class TQLSkinImprimanteListe;

// The choices of the students prints (groups, diplomas): one list a
// resource, a page a list, the TD, options and e-mail columns.
struct TChoixListesEleves {
  bool* UneListe;
  bool* ParPage;
  bool* TD;
  bool* Options;
  bool* Email;
};
// Read from and written to the print's settings, the first under cleUneListe.
void ChargerChoixListesEleves(const TProprietes& p, const char* cleUneListe, const TChoixListesEleves& c);
void SauverChoixListesEleves(TProprietes& p, const char* cleUneListe, const TChoixListesEleves& c);
// The layout box (one list a resource under that caption, a page a list,
// enabled only with the first) and the optional columns' box, in the
// panel's options; each click writes its choice. Gives the two layout boxes.
std::pair<QCheckBox*, QCheckBox*> CreerCasesListesEleves(QObject* contexte, TQLSkinImprimanteListe& panneau,
                                                         const QString& libelleUneListe, const TChoixListesEleves& c);
// The title rows the students prints draw alike. A list's title, on line
// ligne across the colonnes columns, a point larger, in its style.
void EcrireTitreListeEleves(const TImprimableOldListe& imprimable, QPainter& p, const TRectImp& r, int32_t ligne,
                            int32_t colonnes, int32_t style, const QString& texte);

class TFicheImpGroupeEleve : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  explicit TFicheImpGroupeEleve(QWidget* parent = nullptr);
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;

  bool UneListeParGroupe = true, UneListeParPage = true, AvecTD = true, AvecOptions = true, AvecEmail = false;
  // The lists of a data choice: each entry with its students.
  std::vector<impgroupes::TListeGroupe> Listes(int choix) const;

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  TImprimableGroupeEleve* imprimable_ = nullptr;
  QCheckBox* parPage_ = nullptr;
};

}  // namespace vt
