#pragma once
// What the subjects', teachers', rooms' and diplomas' service prints share: the
// services table of the tab as its display computed it
// (`PortServicesImprimes`), its
// rows laid out page by page by the rules of `rules/ServicesImpression.h`,
// and the printable that draws them: a period line and two title lines, the
// label columns continuing over the groups of the table, the durations, and
// for the teachers the totals and family columns five a page (the diplomas'
// rubric columns four), each block of rows printed once a column page.

#include <memory>
#include <string>
#include <vector>

#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/screens/kinds/EcrImpServiceSalle.h"
#include "printing/screens/kinds/rules/ServicesImpression.h"

namespace vt {

class TImprimableServices;

// A shade of the screens' skin set (1 to 8), the default set's without skin.
uint32_t TeinteJeuEcrans(int32_t n);

// The columns a service print lays out.
struct TColonneServiceImp {
  std::string Id;         // the print's identifier
  std::string IdTitre;    // the display's identifier, whose titles head it
  int32_t Largeur = 120;  // tenths of a millimetre before scaling
  bool Libelle = false;
  int32_t Position = 0;   // the display position of a label column (1 to 4)
};
// Whose services a print lays out.
enum class TGenreServicesImp : uint8_t { Enseignants, Matieres, Salles, Diplomes };

struct TMiseEnPageServices {
  TGenreServicesImp Genre = TGenreServicesImp::Matieres;
  bool Feries = false;
  std::vector<TColonneServiceImp> Fixes;  // repeated on every page
  std::vector<impservices::TColonneVariable> Variables;
  int32_t PagesColonnes = 1;
  int32_t ColonnesParPage = impservices::kColonnesVariablesParPage;
};
// The columns of the teachers' print (fixed ones, then the totals and
// family columns five a page) or of the subjects' (all fixed).
TMiseEnPageServices MiseEnPageServicesEnseignants(const TTableServicesImprimee& table, bool feries);
TMiseEnPageServices MiseEnPageServicesMatieres(const TTableServicesImprimee& table, bool feries);
// The rooms' print: five label columns sharing their room, three durations.
TMiseEnPageServices MiseEnPageServicesSalles();
// The diplomas' print: the label and placed columns, then the not placed,
// total and rubric columns four a column page.
TMiseEnPageServices MiseEnPageServicesDiplomes(const TTableServicesImprimee& table, bool feries);

VT_TEXTE(SupColonSurOuvresC, "Ouvrés")
VT_TEXTE(SupColonSurOuvresL, "Hors fériés")

// The column manager of the service prints, of the print's column kind and
// without a layout editor: the label columns stay printed, and but for the
// rooms the placed duration, with the holidays' one when holidays are
// counted, titled for the days it counts.
class TGestionnaireColonnesServices : public TGestionnaireColonnes {
 public:
  TGestionnaireColonnesServices(TQLSkinTransfert* transfert, TGenreServicesImp genre);
  bool EstDisponible(const TypeDefinitionColonne& colonne) const override;
  bool EstObligatoire(const TypeDefinitionColonne& colonne) const override;
  void AdapterColonne(uint32_t numero) override;

 private:
  uint32_t Numero(const TypeDefinitionColonne& colonne) const;
  TGenreServicesImp genreServices_;
  bool feries_;
};

class TFicheImpTableServices : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  bool Imprimer(int numeroBouton) override;

 protected:
  TFicheImpTableServices(QWidget* parent, TGenreServicesImp genre);
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  // The columns chosen in the "Contenu" tab, kept in step with the display
  // first.
  void ApresChargement() override;
  TTableServicesImprimee Table() const;

 private:
  TGenreServicesImp genre_;
  TImprimableServices* imprimable_ = nullptr;
};

// The rooms' service print ("SALLES.SERVICE").
class TFicheimpServiceSalle : public TFicheImpTableServices {
  Q_OBJECT
 public:
  explicit TFicheimpServiceSalle(QWidget* parent = nullptr);
};

}  // namespace vt
