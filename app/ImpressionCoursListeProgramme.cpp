/*
 * Supplies the course list print with its data by filling the callbacks of
 * PortsImpressionCoursListe. Course numbers come from the rows or selection on screen, and Valeurs
 * turns one number into texts, styles and colours by asking the same cell function as the list.
 * Valeurs works in layers, from state colours to cell formatting to the grouping band, so later
 * steps override earlier ones.
 */
#include "app/ImpressionCoursListeProgramme.h"

#include "base/users/Sessions.h"
#include "domain/acces/AccesCours.h"
#include "domain/sites/SingletonSites.h"
#include "printing/screens/kinds/EcrImpCoursListe.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "ui/lists/columns/TriCours.h"

namespace vt {

namespace {
namespace ic = impcours;

uint8_t Style(const TypeCelluleCours& c) {
  return uint8_t((c.gras ? ic::Gras : 0) | (c.italique ? ic::Italique : 0) | (c.souligne ? ic::Souligne : 0));
}

// What the course list's cells show for the course, on its first line.
void Valeurs(uint32_t cours, bool couleur, ic::CoursLu& lu) {
  TypeCoursXi c{};
  // A course that cannot be read leaves lu as the caller passed it.
  if (!TCours::Lire(cours, c)) return;
  TypeContexteCelluleCours x;
  x.cours = cours;
  x.presentSurSemaines = c.periode != 0;
  x.couleurBande = uint32_t(c.couleur);
  x.triParRegroupement = couleur && EtatTriCours().Premier == CC_Regroupement;
  x.consultation = ModeConnexion() == MC_Consultation;
  lu.couleurEtat = CouleurEtatCours(c.etat);
  ic::LigneCours& v = lu.valeurs;
  // Runs before the loop so that a cell's own colours can replace those of the state.
  ic::AppliquerCouleursEtat(v, lu);
  for (int k = ic::ColRegroupement; k < ic::NombreColonnes; ++k) {
    const auto col = ic::Colonne(k);
    // Per-line columns are written line by line by the print itself.
    if (col == ic::ColPeriode || col == ic::ColProf || col == ic::ColClasse || col == ic::ColSalle) continue;
    const int t = ic::TexteDeColonne(col);
    // The same k is the print's column and the list's column code, so the two numberings must
    // agree.
    const TypeCelluleCours cellule = ContenuCelluleCours(uint8_t(k), c, x);
    // A negative t means the column has no text slot. Its style and colours are still taken, as
    // they are for the two columns excluded here.
    if (t >= 0 && !(col == ic::ColEtat || col == ic::ColFractionnement)) v.textes[size_t(t)] = cellule.texte;
    v.styles[size_t(k)] = uint8_t(v.styles[size_t(k)] | Style(cellule));
    // Zero means the cell sets no text colour, and the one already there is kept.
    if (cellule.couleurTexte) v.couleursPolice[size_t(k)] = cellule.couleurTexte;
    if (cellule.avecFond && col != ic::ColDuree) v.couleursFond[size_t(k)] = cellule.couleurFond;
  }
  // The label band: the first grouped course, then alternating when the
  // label changes from the course printed before.
  if (x.triParRegroupement && !v.textes[ic::TxLibelle].empty()) {
    // Placed after the loop, which fills the label tested above and would overwrite these colours.
    // A course without a band colour gets BandeRegroupement1.
    v.couleursFond[ic::ColRegroupement] = x.couleurBande ? x.couleurBande : BandeRegroupement1;
    v.couleursPolice[ic::ColRegroupement] = ic::Blanc;
    v.styles[ic::ColRegroupement] = ic::Gras;
  }
  const auto& ports = PortsCellulesCours();
  if (couleur && ports.CouleurCours) {
    v.couleurMatiere = ports.CouleurCours(cours, 0);
    v.couleurTypologie = ports.CouleurCours(cours, 1);
  }
  if (ports.Ferme) v.fermeUtilisateur = ports.Ferme(cours);
  const uint32_t site = c.site;
  v.textes[ic::TxSite] = ContenuCelluleCours(CC_Site, c, x).texte;
  v.siteConnu = v.textes[ic::TxSite] != EcrCoursAffSiteAucunAvecIncoherence.Texte();
  // Site 0 can have a known text, but it is never a real site.
  v.siteReel = site != 0 && v.siteConnu;
  if (couleur && ports.CouleurCours) v.couleurSite = ports.CouleurCours(cours, 2);
}
}  // namespace

void InstallerImpressionCoursListe() {
  auto& p = PortsImpressionCoursListe();
  p.CoursAffiches = [] {
    std::vector<uint32_t> cours;
    const uint32_t n = XiCours ? NombreCours() : 0;
    // Rows count from 1, and a row that yields 0 is skipped.
    for (uint32_t ligne = 1; ligne <= n; ++ligne)
      if (const uint32_t c = TFicheListeCours2::CoursDeLaLigne(ligne)) cours.push_back(c);
    return cours;
  };
  p.CoursSelectionnes = [] {
    // The open list answers first; without one, the shared selection is copied.
    if (TFicheListeCours2* liste = TFicheListeCours2::Instance()) return liste->LireSelection();
    const auto& s = CoursSelectionnes();
    return std::vector<uint32_t>(s.begin(), s.end());
  };
  p.Valeurs = &Valeurs;
  p.ChoisirEtats = [](uint8_t& etats) {
    TypeEnsembleEtatCours e;
    // Bit i of the mask stands for state i, so states 0 and 2 give 1 + 4 = 5. A cancelled choice
    // returns before etats is cleared, leaving the caller's mask intact.
    for (uint8_t i = 0; i < 5; ++i)
      if (etats >> i & 1u) e.Inclure(TypeEtatCours(i));
    if (!ChoisirEtatsCours(e)) return false;
    etats = 0;
    for (uint8_t i = 0; i < 5; ++i)
      if (e.Contient(TypeEtatCours(i))) etats = uint8_t(etats | (1u << i));
    return true;
  };
}

}  // namespace vt
