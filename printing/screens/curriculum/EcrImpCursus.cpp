/*
 * Prints the chosen cursus or modules as a report of rows, with one screen class and one printable
 * serving both by the list kind. A run reads the element numbers of the data choice, gathers for
 * each its header, display lines and concerned names, and lets a layout object turn them into rows
 * with a nature, fitted to the page's row count. The printable receives those rows, and its column
 * routines draw whichever row was last positioned, by its nature. The page and concerned options
 * come from the properties when the screen loads and go back there when it closes.
 */
#include "printing/screens/curriculum/EcrImpCursus.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "data/textes/TextesRessources.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/DessinImp.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/rules/TextesImpression.h"
#include "printing/rules/grille/ContenuGrille.h"
#include "printing/screens/curriculum/EcrImpDiplomeCursus.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "screens/curriculum/rules/ContenuModules.h"
#include "screens/curriculum/rules/ModulesCursus.h"
#include "screens/curriculum/rules/PanneauxCursus.h"
#include "ui/lists/columns/ColonnesModules.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {
using impcursus::TLigneImpCursus;
using N = impcursus::TNatureLigne;

inline const TChaineRessource ImpCursus_Modules{"SupConstModules", "Modules"};
inline const TChaineRessource ImpCursus_Cursus{"SupConstCursus1", "Cursus"};

bool ListeDeCursus(TypeListeElements liste) { return liste == TypeListeElements::Cursus; }

std::string DureeEnHeures(TypeListeElements liste, uint32_t element) {
  // A negative duration is raised to 0 before the cast to unsigned, which would turn it into a
  // huge number.
  return MinutesVersTexte(CentiemesVersMinutes(uint32_t(std::max(DureeElementDesApports(liste, element), 0))))
      .toStdString();
}

// A line of the contents display: a group (level 1) or a subject with its type.
impcursus::TLigneAffichage LigneDeContenu(const TLigneContenuModules& l) {
  impcursus::TLigneAffichage a;
  a.niveau = l.Niveau;
  // Hidden lines are passed on with a flag, not dropped here.
  a.masquee = !l.Visible;
  a.matiere = l.Libelle1;
  a.typologie = l.Libelle2;
  a.duree = TexteDureeContenuModule(l.Duree, l.Niveau);
  return a;
}

std::vector<impcursus::TLigneAffichage> LignesDeContenu(const std::vector<TModuleContenu>& contenu, int32_t niveau) {
  // The grouping works on the whole list, so it has to run before the lines are converted one by
  // one.
  std::vector<TLigneContenuModules> lignes = LignesContenuModules(contenu, true, niveau, TextesContenuDesTables());
  GrouperLignesContenu(lignes);
  std::vector<impcursus::TLigneAffichage> a;
  for (const TLigneContenuModules& l : lignes) a.push_back(LigneDeContenu(l));
  return a;
}

// The depths the user set for the displays.
int32_t ProfondeurModulesDuCursus() { return std::clamp<int32_t>(int32_t(ParametresUtilisateur().AffichageCursus()), 1, 3); }
int32_t ProfondeurHorsModules() {
  // A setting outside the range is brought to the nearest depth: 0 gives 1 and 5 gives 2.
  return std::clamp<int32_t>(int32_t(ParametresUtilisateur().AffichageCursusDiplomes()), 1, 2);
}
int32_t ProfondeurContenuModule() { return std::clamp<int32_t>(int32_t(ParametresUtilisateur().AffichageModules()), 1, 2); }
}  // namespace

// ---- The rows ---------------------------------------------------------------------------------

std::vector<uint32_t> ElementsCursusAImprimer(TypeListeElements liste, int choix) {
  // The selection lives in the open list, so without one there is nothing to return. The other
  // choices read the index and need no open list.
  if (choix == 0) {
    TFicheListeCursus* l = ListeCursusCourante(liste);
    return l ? l->LireSelection() : std::vector<uint32_t>{};
  }
  // The list's rows: the extracted ones come first in its order.
  const bool sansIndex = IndexElements(liste) == nullptr;
  // The count and the row lookups below go by the index. One filled here is released after the
  // loop; one that was already there is left for whoever uses it.
  if (sansIndex) RemplirIndexElements(liste);
  std::vector<uint32_t> elements;
  // Choice 1 counts the extracted rows and choice 2 the whole list. With 3 extracted rows out of
  // 10, choice 1 reads rows 1 to 3, which works because the extracted rows come first.
  const int32_t n = CompterLignesElements(liste, choix == 1 ? 2 : 0);
  // Rows are numbered from 1. A row that gives element 0 is skipped, so the result can be shorter
  // than n.
  for (int32_t ligne = 1; ligne <= n; ++ligne)
    if (const uint32_t e = ElementDeLaLigne(liste, uint32_t(ligne))) elements.push_back(e);
  if (sansIndex) LibererIndexElements(liste);
  return elements;
}

impcursus::TElementAImprimer ElementCursusAImprimer(TypeListeElements liste, uint32_t element, bool concernes,
                                                    const QFont& police, int32_t largeurPixels) {
  impcursus::TElementAImprimer e;
  const bool cursus = ListeDeCursus(liste);
  e.entete = cursus ? impcursus::TexteEntete({CodeCursus(element), LibelleCursus(element),
                                              SousFamillesElementDansSaTable(liste, element)})
                    : impcursus::TexteEntete({CodeModule(element), LibelleModule(element)});
  e.duree = DureeEnHeures(liste, element);
  if (cursus) {
    // The table functions take a set of elements; passing a single one keeps each element's lines
    // under its own header.
    for (const TLigneModulesCursus& l : LignesModulesCursus(ModulesDesCursus({element}), true,
                                                            ProfondeurModulesDuCursus(), TextesContenuDesTables())) {
      impcursus::TLigneAffichage a;
      a.niveau = l.Niveau;
      a.masquee = !l.Visible;
      a.module = l.Libelle1;
      a.matiere = l.Libelle2;
      a.typologie = l.Libelle3;
      a.duree = TexteDureeModulesCursus(l.Duree, l.Niveau);
      e.lignes.push_back(std::move(a));
    }
    // Filled for a cursus alone, with its own depth setting; a module leaves this list empty.
    e.horsModule = LignesDeContenu(ContenuDesCursusHorsModules({element}), ProfondeurHorsModules());
  } else {
    e.lignes = LignesDeContenu(ContenuDesModules({element}), ProfondeurContenuModule());
  }
  if (!concernes) return e;
  std::vector<std::string> libelles;
  if (cursus) {
    for (const TLignePanneauCursus& l : LignesDiplomesDesCursus({element}, false)) libelles.push_back(NomRessource(l.Element));
  } else {
    for (const TLignePanneauCursus& l : LignesCursusDesModules({element})) libelles.push_back(LibelleCursus(l.Element));
  }
  // The singular and plural titles are both handed over. DessinerConcerne looks for these same
  // texts to find the title again, so the two places must keep using the same resources.
  const std::string texte =
      cursus ? impcursus::TexteConcernes(libelles, EcrImpCursusDiplomeConcerne.Texte(), EcrImpCursusDiplomesConcernes.Texte())
             : impcursus::TexteConcernes(libelles, EcrImpModuleCursusConcerne.Texte(), EcrImpModuleCursusConcernes.Texte());
  if (texte.empty()) return e;
  // Cut at the printed columns' width, in the report's font.
  QImage toile(1, 1, QImage::Format_RGB32);
  // The one-pixel image just gives the painter a device to measure text on; nothing is drawn
  // there.
  QPainter p(&toile);
  p.setFont(police);
  QStringList lignes;
  TDessinImp::DecouperTexte(p, Q(texte), lignes, QStringLiteral(" "), std::max(largeurPixels, 1));
  for (const QString& l : lignes) e.concernes.push_back(l.toStdString());
  return e;
}

// ---- The printable ----------------------------------------------------------------------------

TImprimableCursus::TImprimableCursus(TRapport& rapport, bool module)
    : TImprimableOldListe(rapport), module_(module) {}

void TImprimableCursus::DeclarerColonnes() {
  // The weights sum to 850 for a module and 1200 for a cursus, the last 50 being the filler.
  // Imprimer repeats these totals when it works out the width of the concerned text, so a change
  // here must be made there too.
  const std::vector<int32_t> largeurs = impcursus::LargeursColonnes(
      module_ ? std::vector<int32_t>{400, 200, 200, 50} : std::vector<int32_t>{400, 350, 200, 200, 50},
      int32_t(LargeurUtileMm()));
  for (size_t c = 0; c < largeurs.size(); ++c) {
    // The last column only fills the width.
    if (c + 1 == largeurs.size()) {
      AjouterColonneRoutine([](TImprimableOldListe&, int32_t, uint16_t, int32_t, const TRectImp&, QPainter&) {},
                            largeurs[c]);
      continue;
    }
    // The column number is captured by value because the loop is over by the time the routine is
    // called.
    AjouterColonneRoutine(
        [this, c](TImprimableOldListe&, int32_t, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
          if (!(nature & kNatureTitre)) Dessiner(int32_t(c), r, p);
        },
        largeurs[c]);
  }
}

void TImprimableCursus::Dessiner(int32_t c, const TRectImp& r, QPainter& p) {
  // Row numbers start at 1, and the initial 0 means that no row has been positioned yet; such a
  // number, or one past the end, draws nothing.
  if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
  const TLigneImpCursus& l = Lignes[size_t(courante_ - 1)];
  const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter, droite = Qt::AlignRight | Qt::AlignVCenter,
                centre = Qt::AlignCenter;
  // Read once, at the first row drawn, then kept for the rest of the program's run.
  static const TJeuxCouleurs jeu = JeuCouleursDefaut();
  const uint32_t cinquieme = jeu.EstVide() ? kCouleurArgent : uint32_t(jeu.Teinte(5));
  const uint32_t troisieme = jeu.EstVide() ? kCouleurGrisClair : uint32_t(jeu.Teinte(3));
  // The duration's column, and the last of the texts before it.
  const int32_t duree = module_ ? 2 : 3;
  // Widens a cell over several columns. Columns count from 0 here and from 1 in ColonnesRect, so
  // sur(0, 2) asks for columns 1 to 3.
  auto sur = [&](int32_t premiere, int32_t derniere) {
    TRectImp x = r;
    ColonnesRect(x, premiere + 1, derniere + 1);
    return x;
  };
  auto cellule = [&](const TRectImp& x, uint32_t texte, int32_t style, uint32_t fond, const std::string& t, int32_t format) {
    EcrireCellule(p, x, true, texte, style, fond, 15, format, Q(t));
  };
  switch (l.nature) {
    case N::Entete:
      FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
      // The text is drawn once, from column 0, across all the columns before the duration. The
      // columns it covers must draw nothing, or they would write over it; the other spanning rows
      // below follow the same rule.
      if (c == 0) EcrireTexte(p, sur(0, duree - 1), QStringLiteral("."), true, gauche, Q(l.premier));
      else if (c == duree) EcrireTexte(p, r, QStringLiteral("."), true, droite, Q(l.duree));
      return;
    case N::Titres: {
      const TChaineRessource* titres[] = {&ImpressionModule, &ImpressionMatiere, &ImpressionType, &ImpressionDuree};
      const TChaineRessource* titresModule[] = {&ImpressionLibelle, &ImpressionType, &ImpressionDuree};
      // The index stays within either array because the filler column has an empty routine and
      // never gets here: c stops at 2 for a module and at 3 for a cursus.
      cellule(r, kCouleurNoire, kStyleGras, kCouleurArgent, (module_ ? titresModule : titres)[c]->Texte(), centre);
      return;
    }
    case N::Concerne:
      if (c == 0) DessinerConcerne(l, sur(0, duree), p);
      return;
    case N::Vide: return;
    default: break;
  }
  // Module rows are finished here, since the switch after this block counts on the cursus columns,
  // where the duration is column 3 and not 2.
  if (module_) {
    // 2 a subject, 3 the subject with a type.
    if (l.nature == N::Niveau1) {
      // A module's group name is in matiere, where a cursus row of the same level has its text in
      // premier.
      if (c == 0) cellule(sur(0, 1), kCouleurNoire, kStyleGras, troisieme, l.matiere, gauche);
      else if (c == 2) cellule(r, kCouleurNoire, kStyleGras, troisieme, l.duree, droite);
    } else {
      const std::string& t = c == 0 ? l.matiere : c == 1 ? l.typologie : l.duree;
      cellule(r, c == 0 ? kCouleurGrise : kCouleurNoire, 0, kCouleurBlanche, t, c == 2 ? droite : gauche);
    }
    return;
  }
  switch (l.nature) {
    case N::Niveau1:
      if (c == 0) cellule(sur(0, 2), kCouleurNoire, kStyleGras, cinquieme, l.premier, gauche);
      else if (c == 3) cellule(r, kCouleurNoire, kStyleGras, cinquieme, l.duree, droite);
      return;
    case N::Niveau2:
      // The coloured band of a second-level row starts at column 1; column 0 stays white with its
      // text in grey.
      if (c == 0) cellule(r, kCouleurGrise, kStyleGras, kCouleurBlanche, l.premier, gauche);
      else if (c == 1) cellule(sur(1, 2), kCouleurNoire, kStyleGras, troisieme, l.matiere, gauche);
      else if (c == 3) cellule(r, kCouleurNoire, kStyleGras, troisieme, l.duree, droite);
      return;
    default: {
      const std::string& t = c == 0 ? l.premier : c == 1 ? l.matiere : c == 2 ? l.typologie : l.duree;
      cellule(r, c <= 1 ? kCouleurGrise : kCouleurNoire, 0, kCouleurBlanche, t, c == 3 ? droite : gauche);
      return;
    }
  }
}

// "Diplômes concernés :" in bold, the list after it in regular type.
void TImprimableCursus::DessinerConcerne(const TLigneImpCursus& l, const TRectImp& r, QPainter& p) {
  // Top and bottom both move by one, which lowers the text without changing the height of its
  // cell.
  TRectImp x = r;
  x.Haut += 1;
  x.Bas += 1;
  const QString texte = Q(l.premier).trimmed();
  const std::string prefixes[] = {module_ ? EcrImpModuleCursusConcernes.Texte() : EcrImpCursusDiplomesConcernes.Texte(),
                                  module_ ? EcrImpModuleCursusConcerne.Texte() : EcrImpCursusDiplomeConcerne.Texte()};
  const int32_t deuxPoints = texte.indexOf(':');
  // A colon alone is not enough: a continuation line may hold one inside a name. The line must
  // also start with one of the titles to be split.
  const bool avecTitre = deuxPoints >= 0 && std::any_of(std::begin(prefixes), std::end(prefixes), [&](const std::string& s) {
                           return texte.startsWith(Q(s));
                         });
  const int32_t format = Qt::AlignLeft | Qt::AlignVCenter;
  if (!avecTitre) {
    FixerPoliceCellule(p, kCouleurNoire, 0);
    EcrireTexte(p, x, QStringLiteral("."), true, format, texte);
    return;
  }
  // The colon stays with the title: "Cursus concernés : A, B" gives "Cursus concernés :" and "A,
  // B".
  const QString titre = texte.left(deuxPoints + 1), reste = texte.mid(deuxPoints + 1).trimmed();
  FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
  EcrireTexte(p, x, QStringLiteral("."), true, format, titre);
  // Measured while the bold font is still set, because the title is drawn in it. The list starts
  // two such widths after the title, and never beyond the right edge.
  const int32_t i = TDessinImp::LargeurTexte(p, QStringLiteral("i"));
  TRectImp suite = x;
  suite.Gauche = std::min(x.Droite, x.Gauche + TDessinImp::LargeurTexte(p, titre) + 2 * i);
  FixerPoliceCellule(p, kCouleurNoire, 0);
  EcrireTexte(p, suite, QStringLiteral("."), true, format, reste);
}

// ---- The screens ------------------------------------------------------------------------------

TFicheImpElementsCursus::TFicheImpElementsCursus(QWidget* parent, TypeListeElements liste)
    : TFicheImpressionOldListe(parent), liste_(liste) {
  const bool cursus = ListeDeCursus(liste);
  Intituler(cursus ? "FicheImpCursus" : "FicheImpModule", cursus ? EcrImpCursusTitreFenetre : EcrImpModuleTitreFenetre,
            cursus ? ImpCursus_Cursus : ImpCursus_Modules);
  Taille = {555, cursus ? 500 : 495};
  // Nothing to print: the print definitions say so instead of opening.
  bool aucun = false;
  // Counting needs the index. When none is loaded, one is filled for the count and released at
  // once.
  if (IndexElements(liste)) {
    aucun = CompterLignesElements(liste, 0) == 0;
  } else {
    RemplirIndexElements(liste);
    aucun = CompterLignesElements(liste, 0) == 0;
    LibererIndexElements(liste);
  }
  if (aucun) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
}

std::unique_ptr<TRapportListeVT> TFicheImpElementsCursus::CreerRapport() {
  return CreerRapportEtImprimable<TRapportOldListeVT>(imprimable_, !ListeDeCursus(liste_));
}

const char* TFicheImpElementsCursus::CleUnParPage() const {
  // These names are the keys of the saved options, read in ApresChargement and written in done;
  // renaming one would lose the choices already saved under it.
  return ListeDeCursus(liste_) ? "AvecUnCursusParPage" : "AvecUnModuleParPage";
}
const char* TFicheImpElementsCursus::CleConcernes() const {
  return ListeDeCursus(liste_) ? "AvecDipConcernes" : "AvecCursusConcernes";
}

void TFicheImpElementsCursus::ApresChargement() {
  const bool cursus = ListeDeCursus(liste_);
  // The flags are read before the boxes are placed, as each box is handed its flag. Without
  // properties both stay false.
  if (const TProprietes* p = ProprietesDefinition) {
    avecUnParPage_ = p->LireBoolean(CleUnParPage(), false);
    avecConcernes_ = p->LireBoolean(CleConcernes(), false);
  }
  Panneau()->PlacerCasesDansOptions(
      Q(ImpressionOptions), "GroupBoxOption",
      {{unParPage_, Q(cursus ? EcrImpCursusUnCursusParPage : EcrImpModuleUnModuleParPage),
        cursus ? "CheckBoxUnCursusParPage" : "CheckBoxUnModuleParPage", avecUnParPage_},
       {concernes_, Q(cursus ? EcrImpCursusAvecDiplomesConcernes : EcrImpModuleAvecCursusConcernes),
        cursus ? "CheckBoxAvecDipConcernes" : "CheckBoxAvecCursusConcernes", avecConcernes_}});

  TFicheListeCursus* l = ListeCursusCourante(liste_);
  const size_t selection = l ? l->LireSelection().size() : 0;
  Panneau()->FixerNombreSelection(uint32_t(selection), true);
  // Counted through the same function that Imprimer uses, so the panel announces the number of
  // elements a run would take.
  Panneau()->FixerNombreExtraction(uint32_t(ElementsCursusAImprimer(liste_, 1).size()), true);
  Panneau()->FixerNombreTout(uint32_t(ElementsCursusAImprimer(liste_, 2).size()), true);
}

void TFicheImpElementsCursus::done(int resultat) {
  TFicheImpressionListe::done(resultat);
  // The options after the report's.
  if (TProprietes* p = ProprietesDefinition) {
    p->AjouterValeur(CleUnParPage(), ValeurPropDepuisBoolean(avecUnParPage_));
    p->AjouterValeur(CleConcernes(), ValeurPropDepuisBoolean(avecConcernes_));
  }
}

bool TFicheImpElementsCursus::Imprimer(int numeroBouton) {
  // Must stay ahead of the references taken next, which need the report and its printable to
  // exist.
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  TImprimableCursus& imp = *imprimable_;
  // This object lives to the end of the method, past the report's own Imprimer call, so the rows
  // are not cleared while that call still needs them.
  const TFinDeRapport fin{rapport, [&imp] { imp.Lignes.clear(); }};
  rapport.AfficherPatience(3);
  // Every row carries its own titles.
  imp.OptionsOld().LignesEntete = 0;
  // Comes after the header rows are set to 0 and before the rows per page are read, so that the
  // count reflects a page without header rows.
  rapport.Mesurer();
  // At least 1, so the layout is never given a page of no rows.
  const int32_t L = std::max(imp.OptionsOld().LignesParPage, 1);

  impcursus::TOptionsLignesCursus options;
  options.module = !ListeDeCursus(liste_);
  options.profondeur = options.module ? ProfondeurContenuModule() : ProfondeurModulesDuCursus();
  options.profondeurHorsModule = ProfondeurHorsModules();
  options.texteHorsModule = EcrImpCursusHorsModule.Texte();
  options.texteSuite = SupImpressionSuite.Texte();
  // Receives the page size and the options here, so both must be complete by this point.
  impcursus::TLignesCursus lignes(L, options);

  // The concerned text's lines: the report's font, over the printed columns
  // but the filler (pixels of a 96 dpi screen, as the font's points are).
  const QFont f = PoliceDuRapport(imp, false);
  // Takes off the filler's share, then converts to pixels. For a module over 170 mm, 170 * 800 /
  // 850 = 160 mm, and 160 * 96 / 25.4 = 604.7, cut to 604.
  const long double largeurMm = imp.LargeurUtileMm() * (options.module ? 800.0L / 850 : 1150.0L / 1200);
  const int32_t largeur = int32_t(largeurMm * 96 / 25.4L);

  const std::vector<uint32_t> elements = ElementsCursusAImprimer(liste_, Panneau()->ChoixDonnees());
  for (size_t i = 0; i < elements.size(); ++i) {
    // Called between elements and not before the first, so the run does not open with a
    // separation. The flag passed is the option of one element a page.
    if (i > 0) lignes.Separer(avecUnParPage_);
    lignes.Imprimer(ElementCursusAImprimer(liste_, elements[i], avecConcernes_, f, largeur));
  }
  imp.Lignes = lignes.Lignes();
  // Blank rows that end the run print nothing: they are not counted.
  size_t n = imp.Lignes.size();
  while (n > 0 && imp.Lignes[n - 1].nature == N::Vide) --n;
  // The trailing blank rows stay in Lignes; just the count passed is shorter. With 12 rows of
  // which the last two are blank, 10 are announced, and with nothing but blank rows, 0.
  return rapport.Imprimer(numeroBouton == 1, int32_t(n));
}

// Each class fixes its list kind in its constructor, so the registered name is enough to choose
// between the cursus and the module print.
void EnregistrerImpressionsCursus() {
  EnregistrerFicheImpression<TFicheImpCursus>("TFicheImpCursus");
  EnregistrerFicheImpression<TFicheImpModule>("TFicheImpModule");
}

}  // namespace vt
