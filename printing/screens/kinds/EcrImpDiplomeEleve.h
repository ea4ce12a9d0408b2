#pragma once
// The students of diplomas ("CLASSES.LISTEELEVES"): for each diploma, TD
// group or option of the selection, extraction or all, its students by
// name, one list a resource (a list that fits a page kept on one, a page a
// list on request) or one list for all with their diplomas; the TD,
// option and e-mail columns on request. When the output makes one document
// a resource, one list a resource and a page a list are forced for that
// run only.

#include <QString>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"

class QCheckBox;

namespace vt {

class TImprimableDiplomeEleve;

VT_TEXTE(EcrImpDiplomeEleveUneListeParDiplome, "Une liste par diplôme")
VT_TEXTE(EcrImpDiplomeEleveUneListeParDiplomeTDOption, "Une liste par diplôme, TD ou option")

// The students of a list: the resources' (each once), by name.
struct TEleveDiplomeImp {
  uint32_t Numero = 0;
  std::string Nom, Naissance, Diplomes, TD, Options, Email;
};
struct TListeDiplomeEleve {
  uint32_t Ressource = 0;  // 0 for one list for all
  uint8_t Genre = 0;
  std::string Nom;
  std::vector<TEleveDiplomeImp> Eleves;
};

class TFicheImpDiplomeEleve : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  // No diploma: MessageRefus.
  explicit TFicheImpDiplomeEleve(QWidget* parent = nullptr);
  ~TFicheImpDiplomeEleve() override;
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;

  bool UneListeParDiplome = true, UneListeParPage = true, AvecTD = true, AvecOptions = true, AvecEmail = false;
  // The lists of a data choice: one a resource, or one for all.
  static std::vector<TListeDiplomeEleve> Listes(int choix, bool uneListeParDiplome);
  QCheckBox* CaseParDiplome() const noexcept { return parDiplome_; }
  QCheckBox* CaseParPage() const noexcept { return parPage_; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  TImprimableDiplomeEleve* imprimable_ = nullptr;
  QCheckBox* parDiplome_ = nullptr;
  QCheckBox* parPage_ = nullptr;
};

}  // namespace vt
