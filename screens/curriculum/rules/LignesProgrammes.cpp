/*
 * Keeps the programmes and contents of chosen teachers as one flat sorted list, and supplies the
 * cell texts, menu states and searches that go with it. Folding only flips flags and sorts again,
 * which gathers the shown rows at the front; NombreVisibles depends on that order. Row numbers
 * count from 1 and, like the pointers Ligne returns, hold only until the next sort or rebuild. The
 * functions that create, place or move a content leave the list as it was, so it has to be rebuilt
 * to show the change.
 */
#include "screens/curriculum/rules/LignesProgrammes.h"

#include <algorithm>
#include <tuple>

#include "data/commun/TableEntite.h"
#include "data/programmes/SupDocumentJoint.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Dictionnaire.h"
#include "screens/selection/TextesSelection.h"

namespace vt {

namespace {

std::string CoupeLigneProgramme(const std::string& texte, size_t longueur) {
  return texte.size() > longueur ? texte.substr(0, longueur) : texte;
}

}  // namespace

bool AvantLigneProgramme(const TLigneProgramme& a, const TLigneProgramme& b) {
  if (a.visible != b.visible) return a.visible;
  if (a.ressource != b.ressource) return a.ressource < b.ressource;
  if (const int32_t c = ComparerChainesSansCasse(a.nomProgramme, b.nomProgramme)) return c < 0;
  // A programme row has order 0 and content 0, which puts it before its contents; comparing the
  // programme number ahead of the order keeps two programmes of the same name from mixing their
  // contents.
  return std::tie(a.programme, a.noOrdre, a.contenu) < std::tie(b.programme, b.noOrdre, b.contenu);
}

void TLignesProgrammes::Trier() { std::stable_sort(lignes_.begin(), lignes_.end(), AvantLigneProgramme); }

void TLignesProgrammes::Construire(std::vector<TLigneProgramme> lignes) {
  lignes_ = std::move(lignes);
  TLigneProgramme aucun;
  aucun.nomProgramme = CoupeLigneProgramme(SupConstAucun1.Texte(), 40);
  aucun.nomContenu = CoupeLigneProgramme(SupConstAucun1.Texte(), 20);
  lignes_.push_back(aucun);
  Trier();
}

void TLignesProgrammes::Construire(const std::vector<uint32_t>& enseignants) {
  std::vector<TLigneProgramme> lignes;
  if (XiProgramme) {
    TPositionXi position(XiProgramme);
    for (uint32_t enseignant : enseignants) {
      TCardinalDynArray programmes;
      ProgrammesDeLaRessource(enseignant, programmes);
      for (uint32_t n : programmes) {
        TypeProgrammeXi p;
        if (!LireEnregistrement(XiProgramme, n, &p, sizeof p)) continue;
        TLigneProgramme l;
        l.visible = true;
        l.deploye = p.EstDeploye != 0;
        l.programme = n;
        l.ressource = p.Ressource;
        l.matiere = p.Matiere;
        l.nomProgramme = p.Nom.Texte();
        lignes.push_back(l);
        TCardinalDynArray contenus;
        ContenusDuProgrammeSelonIndex(n, contenus, IndexContenuProgrammeNoOrdre);
        for (uint32_t c : contenus) {
          TypeProgrammeContenuXi x;
          if (!XiProgrammeContenu || !LireEnregistrement(XiProgrammeContenu, c, &x, sizeof x)) continue;
          // The copy carries the teacher and the programme's name, which the sort needs to keep a
          // content beside its programme.
          TLigneProgramme lc = l;
          lc.visible = l.deploye;
          lc.contenu = c;
          lc.nomContenu = x.Nom.Texte();
          lc.description = x.Description.Texte();
          lc.noOrdre = x.NoOrdre;
          lc.nbSeance = x.NbSeance;
          lignes.push_back(lc);
        }
      }
    }
  }
  Construire(std::move(lignes));
}

int32_t TLignesProgrammes::NombreVisibles() const {
  return int32_t(std::find_if(lignes_.begin(), lignes_.end(), [](const TLigneProgramme& l) { return !l.visible; }) -
                 lignes_.begin());
}

const TLigneProgramme* TLignesProgrammes::Ligne(int32_t r) const {
  return r >= 1 && r <= Nombre() ? &lignes_[size_t(r - 1)] : nullptr;
}

// Hidden rows are searched too, so the number found can exceed NombreVisibles().
int32_t TLignesProgrammes::LigneDe(uint32_t programme, uint32_t contenu) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].programme == programme && lignes_[i].contenu == contenu) return int32_t(i + 1);
  return 0;
}

int32_t TLignesProgrammes::LigneDuContenu(uint32_t contenu) const {
  // Programme rows also hold content 0, so without this test the first of them would be returned.
  if (!contenu) return 0;
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].contenu == contenu) return int32_t(i + 1);
  return 0;
}

int32_t TLignesProgrammes::NombreContenus(uint32_t programme) const {
  return int32_t(std::count_if(lignes_.begin(), lignes_.end(), [programme](const TLigneProgramme& l) {
    return l.programme == programme && l.contenu != 0;
  }));
}

void TLignesProgrammes::BasculerDansLaSelection(uint32_t programme) {
  if (!programme) return;
  for (TLigneProgramme& l : lignes_) {
    if (l.programme != programme) continue;
    // Rows built from the base start with contents as visible as their programme's mark says, so
    // inverting both keeps them in step: an open programme with three contents becomes a closed
    // mark and three hidden rows.
    if (l.EstProgramme())
      l.deploye = !l.deploye;
    else
      l.visible = !l.visible;
  }
  Trier();
}

void TLignesProgrammes::MontrerLigneAucun() {
  for (TLigneProgramme& l : lignes_)
    if (l.EstAucun()) l.visible = true;
  Trier();
}

int32_t TLignesProgrammes::LigneDuProgrammeCherche(const std::string& texte, int32_t ligneCourante) const {
  const TLigneProgramme* courante = Ligne(ligneCourante);
  // A current row out of range falls back on the teacher of the first row, and an empty list on 0.
  const uint32_t ressource = courante ? courante->ressource : (lignes_.empty() ? 0 : lignes_.front().ressource);
  const TLigneProgramme* trouve = nullptr;
  // Rows of one teacher come in name order: the first not below the text,
  // else the teacher's last programme.
  for (const TLigneProgramme& l : lignes_) {
    if (l.ressource != ressource || !l.EstProgramme() || l.EstAucun()) continue;
    // Kept before the comparison, so that the last programme remains when all names are below:
    // among Chimie, Dessin and Latin, the text d stops at Dessin and z ends on Latin.
    trouve = &l;
    if (ComparerChainesSansCasse(l.nomProgramme, texte) >= 0) break;
  }
  return trouve ? LigneDe(trouve->programme, 0) : -1;
}

TLignesProgrammes& LignesProgrammes() {
  static TLignesProgrammes lignes;
  return lignes;
}

std::string LibelleSeancesDuContenu(uint32_t contenu) { return TexteSeancesContenu(contenu); }

std::string TexteCelluleProgramme(const TLigneProgramme& l, const std::string& colonne, bool modeSelection) {
  // This test comes first because the "none" row also answers true to EstProgramme().
  if (l.EstAucun()) return colonne == "Libelle" ? l.nomProgramme : std::string();
  if (!l.EstProgramme()) {
    if (colonne == "Libelle") return l.nomContenu;
    if (colonne == "Description") return l.description;
    if (colonne == "NbSeance") return std::to_string(l.nbSeance);
    if (colonne == "OrdreSeance") return LibelleSeancesDuContenu(l.contenu);
    if (colonne == "PJ") return TexteDocumentsDuContenu(l.contenu);
    return {};
  }
  if (colonne == "Libelle") {
    if (!modeSelection) return l.nomProgramme;
    return l.nomProgramme + " " + TexteServiceProgramme(l.programme);
  }
  if (colonne == "Description") return TexteServiceProgramme(l.programme);
  if (colonne == "NbSeance") return TexteContenusEtSeancesProgramme(l.programme);
  return {};
}

std::vector<TEtatEntreeMenu> EtatsMenuProgramme(int32_t n, uint32_t c, int32_t noOrdre, int32_t nombreContenus) {
  std::vector<TEtatEntreeMenu> etats(EMP_Nombre);
  auto poser = [&](int32_t e, bool visible, bool actif) { etats[size_t(e)] = {visible, visible && actif}; };
  poser(EMP_Dupliquer, true, true);
  poser(EMP_Supprimer, true, true);
  poser(EMP_EnleverService, c == 0 || n != 1, true);
  poser(EMP_Ajouter, n == 1, true);
  poser(EMP_AjouterDessus, c != 0 && n == 1, true);
  poser(EMP_AjouterPlusieurs, n == 1, true);
  // The moves stay visible at the ends but turn inactive: at order 3 of 3, up is active and down
  // is not.
  poser(EMP_Monter, c != 0 && n == 1, noOrdre != 1);
  poser(EMP_Descendre, c != 0 && n == 1, noOrdre != nombreContenus);
  return etats;
}

TEtatBoutonsOrdre EtatBoutonsOrdre(int32_t n, uint32_t c, int32_t noOrdre, int32_t nombreContenus) {
  TEtatBoutonsOrdre e;
  // No test of c is needed for rows built from the base: a programme row keeps order 0 there.
  e.monter = n == 1 && noOrdre > 1;
  e.descendre = n == 1 && c != 0 && noOrdre != 0 && noOrdre != nombreContenus;
  return e;
}

uint32_t CreerContenuNomLibre(uint32_t programme) {
  for (int32_t essai = 1; essai <= EssaisNomContenu; ++essai) {
    // Looked up again each time: the language may change under us.
    std::string nom = TraduireCleDefaut("SupConstNouveau1");
    if (nom.empty()) nom = SupConstNouveau1.Texte();
    if (essai > 1) nom += " (" + std::to_string(essai) + ")";
    const TypeChaineCourte20 court = DepuisChaine<20>(CoupeLigneProgramme(nom, 20));
    uint32_t contenu = 0;
    // Success with a number of 0 counts as a refusal, and the next name is tried.
    if (CreerProgrammeContenu(programme, court, contenu) && contenu) return contenu;
  }
  return 0;
}

bool PlacerContenuAuRang(uint32_t contenu, int32_t ordre) {
  if (!contenu || ordre < 1) return false;
  // The shift has to come before the write, to free the place: for order 2, the contents at 2 and
  // 3 go to 3 and 4, then the new one takes 2.
  DecalerContenusAPartirDe(ProgrammeDuContenu(contenu), ordre);
  return ModifierNoOrdreProgrammeContenu(contenu, ordre, false);
}

bool DeplacerContenu(uint32_t contenu, int32_t pas) {
  const int32_t ordre = NoOrdreContenu(contenu) + pas;
  if (!contenu || ordre < 1) return false;
  // A neighbour must hold the target order, so the last content cannot go down and leave a gap: of
  // 3 contents, order 4 is not found.
  if (!ContenuDeNoOrdre(ProgrammeDuContenu(contenu), ordre)) return false;
  return ModifierNoOrdreProgrammeContenu(contenu, ordre, true);
}

}  // namespace vt
