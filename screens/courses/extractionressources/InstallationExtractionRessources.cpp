/*
 * Fills the port that the subject-extraction dialog works through, so the dialog itself never
 * touches the tables. Each function put in the port looks up its table or the current list when it
 * is called, not when it is installed, so it follows whichever base and display are current at
 * that moment. The reading functions build fresh lists by walking a table in index order, while
 * the others change marks, the list's selection or the display.
 */
#include "screens/courses/extractionressources/InstallationExtractionRessources.h"

#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/CrochetsEcrans.h"
#include "screens/courses/extractionressources/FicheExtractionMatiere.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

namespace {

constexpr int32_t GenreListeMatieres = 1;

// Every record of a table in the order of one index, read into a copy.
template <class T, class F>
void Parcourir(void* xi, int32_t index, F&& f) {
  // With no table open the walk makes no call, so the port's lists come back empty rather than
  // failing.
  if (!xi) return;
  const uint32_t nombre = XiNombre(xi);
  for (uint32_t rang = 1; rang <= nombre; ++rang) {
    // Ranks start at 1. A rank that yields record number 0 is skipped, and the copy is cleared at
    // each turn so nothing carries over from the record before.
    T article{};
    if (const uint32_t numero = XiLireRang(xi, index, rang, &article)) f(numero, article);
  }
}

}  // namespace

void InstallerExtractionRessources() {
  TypePortExtractionMatieres& p = PortExtractionMatieres();
  p.Matieres = [] {
    std::vector<TypeMatiereListee> liste;
    // Only needed to recognise the default subject; without a current base no subject counts as
    // default.
    TNetXi* table = BaseCourante() ? BaseCourante()->TableParNom("MATIERE") : nullptr;
    Parcourir<TypeMatiereXi>(XiMatiere, IndexMatiereLibelleCode, [&](uint32_t numero, const TypeMatiereXi& m) {
      TypeMatiereListee l;
      l.numero = numero;
      l.matiere.parDefaut = table && table->NumeroEstArticleParDefaut(numero);
      l.matiere.couleur = static_cast<uint32_t>(m.Couleur);
      l.matiere.marque = static_cast<uint8_t>(m.Extrait) != 0;
      TCardinalDynArray sousFamilles;
      // Without the relation table the set stays empty, and the subject is listed as having no
      // family.
      if (XiRelationFamille) SousFamillesDeLElement(numero, GF_Matieres, sousFamilles);
      l.matiere.sousFamilles.insert(sousFamilles.begin(), sousFamilles.end());
      l.matiere.avecFamille = !sousFamilles.empty();
      liste.push_back(std::move(l));
    });
    return liste;
  };
  p.Familles = [] {
    std::vector<TypeFamilleExtraction> familles;
    // Runs parallel to familles: numeros[i] is the record number of familles[i], so both must grow
    // together.
    std::vector<uint32_t> numeros;
    Parcourir<TypeFamilleXi>(XiFamille, IndexFamilleNom, [&](uint32_t numero, const TypeFamilleXi& f) {
      if (!TypeGenresFamilles(f.Genres).Contient(GF_Matieres)) return;
      familles.push_back({f.Nom.Texte(), {}});
      numeros.push_back(numero);
    });
    Parcourir<TypeSousFamilleXi>(XiSousFamille, IndexSousFamilleNom, [&](uint32_t numero, const TypeSousFamilleXi& s) {
      // With numeros {7, 3}, a sub-family whose Famille is 3 goes to familles[1]; one whose family
      // was left out above matches nothing and is dropped.
      for (size_t i = 0; i < numeros.size(); ++i)
        if (numeros[i] == static_cast<uint32_t>(s.Famille)) familles[i].sousFamilles.emplace_back(numero, s.Nom.Texte());
    });
    return familles;
  };
  // The mark is working data of the user's session: it lives in memory and
  // is written in place, never through the services.
  p.Cocher = [](uint32_t numero, bool marque) {
    TypeMatiereXi m{};
    // An unreadable record or a mark already at the wanted value leaves without writing.
    if (!XiMatiere || !XiLireDans(XiMatiere, numero, &m) || (static_cast<uint8_t>(m.Extrait) != 0) == marque) return;
    m.Extrait = marque ? 1 : 0;
    XiModifierArticle(XiMatiere, numero, &m);
  };
  p.Selection = [] {
    const IAffichageListe* liste = AffichageListeCourant();
    return liste && liste->GenreListe() == GenreListeMatieres ? liste->LireSelection() : std::vector<uint32_t>{};
  };
  p.ViderSelection = [] {
    IAffichageListe* liste = AffichageListeCourant();
    // A list of another genre keeps its selection.
    if (liste && liste->GenreListe() == GenreListeMatieres) liste->SelectionnerElements({});
  };
  p.ApresExtraction = [] {
    SignalerModificationBase();
    ActualiserAffichageCourant();
  };
}

}  // namespace vt
