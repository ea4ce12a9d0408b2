// The in-place editors of the resource lists of the program, driven by
// double clicks and keys on a small base: each change goes to the record of
// the row edited, and a value refused is told with what is allowed.

#include "tests/app/ListeProfesseursEssai.h"

#include <fstream>
#include <string>

#include "foundation/text/ChangementDeLangue.h"
#include "foundation/text/Textes.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/resources/lists/ListeSalle.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {
namespace {

using essai::CelluleDe;
using essai::ListeProfesseurs;
using essai::Programme;

TypeRessourceXi Lire(uint32_t n) {
  TypeRessourceXi r{};
  TRessource::Lire(n, r);
  return r;
}

class EditeursListes : public ListeProfesseurs {
 protected:
  static void DoubleCliquer(TFicheListeRessource* liste, const QRect& cellule) {
    QTest::mouseDClick(liste->Liste()->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  }
  // A cell double-clicked, each text typed in the entries it opens (the
  // entry left open after them escaped), the refusals' boxes answered.
  void Saisir(TFicheListeRessource* liste, const char* colonne, uint32_t ressource, QStringList textes) {
    const QRect cellule = CelluleDe(liste, colonne, ressource);
    ASSERT_FALSE(cellule.isEmpty()) << colonne;
    essai::TEntreesEnLigne entrees;
    entrees.Repondre(std::move(textes));
    DoubleCliquer(liste, cellule);
    Attendre(500);
  }
  // The room list of the rooms tab.
  TFicheListeSalle* OuvrirSalles() {
    if (!ecran_->AfficherParNom("PRINCIPAL.SALLES.LISTE")) return nullptr;
    Attendre();
    return dynamic_cast<TFicheListeSalle*>(AffichageListeCourant());
  }
};

// A teacher's code another teacher has, in any case, is refused in words and
// the cell keeps its code; a code of her own goes through.
TEST_F(EditeursListes, CodeDUnAutreEnseignantRefuse) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TCardinalDynArray profs;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  ASSERT_GE(profs.size(), 2u);
  ASSERT_TRUE(ModifierCodeRessource(profs[0], "MAR"));
  const std::string avant = Lire(profs[1]).code.Texte();
  Saisir(liste, "ColProfCode", profs[1], {"mar"});
  EXPECT_EQ(Lire(profs[1]).code.Texte(), avant);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Ce code est déjà dans la liste.");
  Saisir(liste, "ColProfCode", profs[1], {"MAR2"});
  EXPECT_EQ(Lire(profs[1]).code.Texte(), "MAR2");
  EXPECT_EQ(messages.size(), 1u);
  ecran_->close();
}

// The rooms' timetable beside their list asks for a room when none is
// selected, though the teachers' list was shown first (the message is
// there, shown or not).
TEST_F(EditeursListes, EmploiDuTempsDesSallesDemandeUneSalle) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NE(OuvrirSalles(), nullptr);
  ASSERT_TRUE(CliquerAffichage("GRILLEEDT", "SALLES"));
  auto* zoom = ecran_->findChild<TFicheAffichageGrilleZoom*>();
  ASSERT_NE(zoom, nullptr);
  Capturer("i150_salles_emploi_du_temps.png");
  EXPECT_EQ(zoom->LabelMessageAucuneSelection()->text().toStdString(), EcrAffGrilleZoomAucuneSelectionSalle.Texte());
  ecran_->close();
}

// With the language module the program loads, the students' tab reads
// "Étudiants", as the program's other texts of students do.
TEST_F(EditeursListes, OngletDesEtudiantsAccentue) {
  ASSERT_TRUE(TImplChangementDeLangue::ChargerModule(std::string(VT_DOSSIER_SOURCES) + "/app/langues/Francais.lng", ""));
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  EXPECT_EQ(TraduireCle("EcrOngletDonneeEleves"), "Étudiants");
  if (const TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("ETUDIANTS"))
    EXPECT_EQ(onglet->Libelle, "Étudiants");
  ecran_->close();
  // The next tests of this process read the declared texts again: a module
  // without their keys gives them back.
  const std::string vide = Chemin("Defauts.lng");
  std::ofstream(vide) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chaines>\n"
                         "<chaine cle=\"EditeursListes_Aucune\">-</chaine>\n</chaines>\n";
  EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(vide, ""));
}

}  // namespace
}  // namespace vt
