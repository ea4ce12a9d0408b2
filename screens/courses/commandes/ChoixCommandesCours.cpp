/*
 * Answers choices that the course commands ask for, by filling ports of PortsCommandesCours, the
 * table those commands read. For a subject, LignesMatieres turns the subject table into (number,
 * text) lines and ChoisirParmiLignes turns the picked row back into a record number.
 * InstallerChoixCommandesCours sets the ports once; the lambdas then read tables and settings at
 * each call.
 */
#include "screens/courses/commandes/ChoixCommandesCours.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "database/xi/Xi.h"
#include "foundation/text/Textes.h"
#include "screens/courses/colonnes/InstallationColonnesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/commandes/PermutationsCours.h"
#include "screens/selection/Selecteurs.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {

const TChaineRessource CleChoixMatiere{"SupConstMatière2", "Matière"};

}  // namespace

bool ChoisirParmiLignes(const std::string& titre, const std::vector<std::pair<uint32_t, std::string>>& lignes,
                        uint32_t& choix) {
  if (lignes.empty()) return false;
  TListeSelecteur s;
  s.Titre = QString::fromStdString(titre);
  s.Nombre = int32_t(lignes.size());
  s.Texte = [&lignes](int32_t ligne) {
    return ligne >= 0 && size_t(ligne) < lignes.size() ? QString::fromStdString(lignes[size_t(ligne)].second)
                                                        : QString();
  };
  s.Rectangle = RectangleFenetrePrincipale();
  // The window answers with a row index, not a record number: with lines (12, "A") and (15, "B"),
  // row 1 gives choix = 15. A negative row or one past the end leaves choix untouched.
  int32_t ligne = -1;
  if (!ChoisirDansListe(s, ligne) || ligne < 0 || size_t(ligne) >= lignes.size()) return false;
  choix = lignes[size_t(ligne)].first;
  return true;
}

std::vector<std::pair<uint32_t, std::string>> LignesMatieres() {
  std::vector<std::pair<uint32_t, std::string>> lignes;
  // Without a subject table the empty result makes ChoisirParmiLignes return false before it opens
  // a window.
  if (!XiMatiere) return lignes;
  const TypeFormatAffichage format = FormatAffichageUtilisateur(CR_Matieres, GA_Liste);
  TPositionXi position(XiMatiere);
  ParcourirTable(XiMatiere, 0, [&](void*) {
    const uint32_t matiere = XiArticleCourant(XiMatiere);
    // Subject 1 stands for "no subject": a course is not given it by choice.
    if (matiere <= 1) return false;
    lignes.emplace_back(matiere, LibelleAffichage(format, uint8_t(CR_Matieres), matiere));
    // False lets the walk go on, here as for the skipped subjects above.
    return false;
  }, nullptr);
  return lignes;
}

void InstallerChoixCommandesCours() {
  TPortsCommandesCours& p = PortsCommandesCours();
  p.ChoisirMatiere = [](uint32_t& matiere) { return ChoisirParmiLignes(CleChoixMatiere.Texte(), LignesMatieres(), matiere); };
  p.CoursDeLaRessource = [](uint32_t ressource) {
    TCardinalDynArray cours;
    CoursDeLaRessource(ressource, false, false, false, ParametresTraitement().DomaineTraitement(false).Semaines(), false,
                       cours);
    return std::vector<uint32_t>(cours.begin(), cours.end());
  };
  p.LibelleRessource = [](uint32_t ressource) { return LibelleRessourceSelonListe(ressource); };
  p.CoursPermutables = [](uint32_t cours, uint32_t place) { return CoursEchangeables(cours, place); };
}

}  // namespace vt
