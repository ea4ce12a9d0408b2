/*
 * Builds and draws the report of links between diploma parts, and registers the two diploma
 * prints. Imprimer turns each chosen resource into a TRessourceLiee and hands it to TLignesLiens,
 * which lays out the rows by page; it then measures the column widths from the finished rows and
 * runs the report. The link tables are reached through one shared pointer, redirected to a
 * temporary state while a resource is read. Rows carry their own headings and titles, and a row's
 * kind decides what each of the three columns paints.
 */
#include "printing/screens/curriculum/EcrImpDiplomeLiens.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <set>

#include "base/parametres/ParametresConfiguration.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/services/CrochetsEcrans.h"
#include "printing/DessinImp.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/curriculum/EcrImpDiplomeCursus.h"
#include "printing/screens/kinds/EcrImpOccupationMatiere.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "printing/screens/kinds/rules/FichesIdentite.h"
#include "screens/resources/rules/Diplomes.h"
#include "screens/resources/rules/LiensDiplome.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
using impdiplome::TGenreLigneLien;
using GL = TGenreLigneLien;

inline const TChaineRessource LiensImp_Lien{"SupConstLien1", "Lien"};
inline const TChaineRessource LiensImp_Contenu{"SupConstContenu1", "Contenu"};
inline const TChaineRessource LiensImp_TitreClasses{"EcrAffLiensTitreClasses", "Liens entre les parties du diplôme"};
inline const TChaineRessource LiensImp_DiplomesEtParties{"EcrAffLiensListeDePartieOuDiplome", "Diplômes et parties"};

constexpr uint8_t kGenreDiplomesLiens = uint8_t(TypeGenreRessource::Classe);

bool GestionParEleves() {
  const TParametresConfiguration* c = ConfigurationBaseCourante();
  return c && c->GestionParEleves();
}

// Falls back on the plain resource name when the display label is empty, so that a row is not left
// without text.
std::string LibelleLie(uint32_t ressource) {
  std::string l = LibelleDiplomeSelonAffichage(ressource, false, GA_Liste);
  return l.empty() ? NomRessource(ressource) : l;
}

// The resources of a data choice in the list's order, each once.
std::vector<uint32_t> RessourcesLieesDuChoix(int choix) {
  // The vector keeps the list's order and the set only remembers what has been seen: 7, 3, 7 gives
  // 7, 3.
  TCardinalDynArray r;
  TListeImp::ListeRessources(kGenreDiplomesLiens, uint8_t(choix), r);
  std::vector<uint32_t> ressources;
  std::set<uint32_t> vues;
  for (uint32_t n : r)
    if (vues.insert(n).second) ressources.push_back(n);
  return ressources;
}

// The links display's tables for the time of the print: its own stay as the
// display left them.
class TTablesLiensImprimees {
 public:
  // EtatAffichageLiens gives access to the shared pointer itself. Its former value is saved in the
  // initialiser list, before the body points it to this object's own state.
  TTablesLiensImprimees() : avant_(EtatAffichageLiens()) { EtatAffichageLiens() = &etat_; }
  // Putting the pointer back in the destructor covers an exception too; the shared pointer would
  // otherwise keep designating a destroyed object.
  ~TTablesLiensImprimees() { EtatAffichageLiens() = avant_; }
  TTablesLiensImprimees(const TTablesLiensImprimees&) = delete;
  TTablesLiensImprimees& operator=(const TTablesLiensImprimees&) = delete;
  const TEtatAffichageLiens& Etat() const noexcept { return etat_; }

 private:
  TEtatAffichageLiens etat_;
  TEtatAffichageLiens* avant_;
};
}  // namespace

// ---- The rows ---------------------------------------------------------------------------------

impdiplome::TRessourceLiee RessourceLieeAImprimer(uint32_t ressource, bool autresLiens, bool gestionEleves) {
  impdiplome::TRessourceLiee r;
  r.Ressource = ressource;
  r.Diplome = TRessource::Genre(ressource) == TypeGenreRessource::Classe;
  r.Libelle = LibelleLie(ressource);
  r.DiplomeDeLaPartie = RessourcePrincipale(ressource);
  r.NomDiplome = NomRessource(r.DiplomeDeLaPartie);
  // Must exist before the calls below, which fill the state the shared pointer designates; the
  // loops then read it from here. What is kept goes into r before the tables disappear at the
  // return.
  TTablesLiensImprimees tables;
  if (!r.Diplome) {
    RemplirLiensDiplome(ressource);
    // The last field needs both the setting and common students; with gestionEleves false, the &&
    // does not look the students up at all.
    for (const TLigneLienDiplome& l : tables.Etat().LiensDiplome)
      r.Parties.push_back({LibelleLie(l.Composante), l.CouleurPartition, l.Lie,
                           gestionEleves && ElevesEnCommunRessources(ressource, l.Composante)});
  }
  if (autresLiens) {
    RemplirPartiesAutresClasses(ressource);
    // These entries take colour 0 and a fixed true in the field for shared students, since sharing
    // them is what puts a part in this list. Dessiner paints no colour square for rows of the
    // students' section.
    for (const TLignePartieAutreClasse& l : tables.Etat().PartiesAutresClasses)
      r.ParEleves.push_back({LibelleLie(l.Partie), 0, l.Lie, true});
  }
  return r;
}

// ---- The printable ----------------------------------------------------------------------------

void TImprimableDiplomeLiens::DeclarerColonnes() {
  // LargeurLien and LargeurNom must be set first, which Imprimer does once the rows exist. Columns
  // are numbered from 1 to suit ColonnesRect, hence k - 1 in the width list.
  const std::vector<int32_t> largeurs = impdiplome::LargeursLiens(LargeurLien, LargeurNom, int32_t(LargeurUtileMm() * 10));
  for (int32_t k = 1; k <= 3; ++k)
    AjouterColonneRoutine([this, k](TImprimableOldListe&, int32_t, uint16_t, int32_t, const TRectImp& r,
                                    QPainter& p) { Dessiner(k, r, p); },
                          largeurs[size_t(k - 1)]);
}

bool TImprimableDiplomeLiens::NomDocument(int32_t page, std::string& nom) {
  // Finds the page's rows from LignesParPage, so Lignes must have been laid out with that same
  // number. Imprimer forces one resource a page when each makes its own document, so a page does
  // not mix two names.
  return NomDocumentDesLignes(Lignes, [](const auto& l) { return l.Ressource; }, OptionsOld().LignesParPage, page, nom);
}

void TImprimableDiplomeLiens::DessinerMarque(const TRectImp& r, QPainter& p, uint8_t marque) {
  if (marque == impdiplome::kMarqueAucune) return;
  if (EnNoirEtBlanc()) {
    const char* textes[] = {"", "<--->", "<-X->", "  X  "};
    FixerPoliceCellule(p, kCouleurNoire, 0);
    EcrireTexte(p, r, QStringLiteral("."), true, Qt::AlignCenter,
                QString::fromLatin1(marque <= 3 ? textes[marque] : "??"));
    return;
  }
  // The cell less a sixth of it on each side: two rings for a link (green
  // when students follow both), one red ring for students without link.
  const QRectF z(r.Gauche + r.Largeur() / 6.0, r.Haut + r.Hauteur() / 6.0, r.Largeur() * 4.0 / 6.0,
                 r.Hauteur() * 4.0 / 6.0);
  // The pen, brush and antialiasing set here would otherwise carry over to the cells drawn next.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  // The pen grows with the row but is never thinner than 1: a height of 24 gives 3, one of 6 gives
  // 1.
  const double h = z.height(), epaisseur = std::max(1.0, h / 8);
  if (marque == impdiplome::kMarqueElevesSansLien) {
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), epaisseur));
    p.drawEllipse(z.center(), h / 3, h / 3);
  } else {
    p.setPen(QPen(marque == impdiplome::kMarqueLien ? QColor(0x20, 0x40, 0xA0) : QColor(0x10, 0x80, 0x20), epaisseur));
    // The centres are rx apart, so the rings overlap and take 3 * rx in width, pen aside, which
    // the bound of a third of the width keeps inside z. For z of 60 by 30, rx is min(20, 18) = 18,
    // ry is 10 and the pair is 54 wide.
    const double rx = std::min(z.width() / 3, h * 0.6), ry = h / 3;
    p.drawEllipse(QPointF(z.center().x() - rx / 2, z.center().y()), rx, ry);
    p.drawEllipse(QPointF(z.center().x() + rx / 2, z.center().y()), rx, ry);
  }
  p.restore();
}

void TImprimableDiplomeLiens::Dessiner(int32_t colonne, const TRectImp& r, QPainter& p) {
  if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
  const impdiplome::TLigneLienImp& l = Lignes[size_t(courante_ - 1)];
  const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter;
  auto sur = [&](int32_t premiere, int32_t derniere) {
    TRectImp x = r;
    ColonnesRect(x, premiere, derniere);
    return x;
  };
  switch (l.Genre) {
    case GL::Entete:
      // The heading is written once, from column 1 across all three; the calls for columns 2 and 3
      // draw nothing, or they would paint over it.
      if (colonne == 1) EcrireCellule(p, sur(1, 3), true, kCouleurNoire, kStyleGras, kCouleurBlanche, 0, gauche, Q(l.Entete));
      return;
    case GL::Titre:
      if (colonne == 2)
        EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter, Q(LiensImp_Lien));
      else if (colonne == 3)
        EcrireCellule(p, sur(3, 3), true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter, Q(l.Texte));
      return;
    case GL::Lien: break;
    default: return;
  }
  if (colonne == 2) {
    // The empty cell gives the background and borders; the mark must come after it to stay
    // visible.
    EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, Qt::AlignCenter, QString());
    DessinerMarque(r, p, l.Marque);
    return;
  }
  if (colonne != 3) return;
  TRectImp texte = r;
  if (!l.SectionEleves) {
    // The partition's colour in a square half the row high.
    const int32_t h = r.Hauteur();
    // EcrireCellule would paint its background over the square, so the steps are done one by one:
    // background, square, text, then the borders last so that nothing covers them.
    PeindreFond(p, r, true, kCouleurBlanche);
    // In a row 20 high the square has a side of 10, set 5 in from the left and the top, and the
    // text starts 20 from the left edge.
    TRectImp carre{r.Gauche + h / 4, r.Haut + h / 4, r.Gauche + h / 4 + h / 2, r.Haut + h / 4 + h / 2};
    TDessinImp::RemplirRectangle(p, carre, l.Couleur);
    TDessinImp::DessinerBordures(p, carre, kBordCadre);
    // Held at the right edge so that a very narrow column does not give the text a negative width.
    texte.Gauche = std::min(r.Droite, r.Gauche + h);
    FixerPoliceCellule(p, kCouleurNoire, 0);
    EcrireTexte(p, texte, QStringLiteral("."), true, gauche, Q(l.Texte));
    TracerBordures(p, r, kCouleurNoire, 15);
    return;
  }
  EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, gauche, Q(l.Texte));
}

// ---- The screen -------------------------------------------------------------------------------

TFicheImpDiplomeLiens::TFicheImpDiplomeLiens(QWidget* parent) : TFicheImpressionOldListe(parent) {
  Taille = {555, 520};
  Intituler("FicheImpDiplomeLiens", EcrImpDiplomeLiensTitreFenetre, EcrImpDiplomeLiensTitre);
  if (DecomptesDiplomes()[2] == 0) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
}

std::unique_ptr<TRapportListeVT> TFicheImpDiplomeLiens::CreerRapport() {
  return CreerRapportEtImprimable<TRapportOldListeVT>(imprimable_);
}

void TFicheImpDiplomeLiens::ApresChargement() {
  // Both settings are read before the boxes are placed, as the boxes start from them; without a
  // property set both stay false.
  if (const TProprietes* p = ProprietesDefinition) {
    avecParPage_ = p->LireBoolean("AvecUneRessourceParPage", false);
    avecAutres_ = p->LireBoolean("AvecListeAutresLiens", false);
  }
  FixerDecomptes(*Panneau(), DecomptesDiplomes());
  Panneau()->PlacerCasesDansOptions(
      Q(ImpressionOption), "GroupBoxOption",
      {{parPage_, Q(EcrImpDiplomeLiensCBUnePartieParPage), "CheckBoxUneRessourceParPage", avecParPage_}});
  Panneau()->PlacerCasesDansOptions(
      Q(LiensImp_Contenu), "GroupBoxContenu",
      {{autres_, Q(LiensImp_DiplomesEtParties), "CheckBoxListeLienEtudiant", avecAutres_}});
}

void TFicheImpDiplomeLiens::done(int resultat) {
  TFicheImpressionListe::done(resultat);
  if (TProprietes* p = ProprietesDefinition) {
    p->DefinirValeur("AvecUneRessourceParPage", ValeurPropDepuisBoolean(avecParPage_));
    p->DefinirValeur("AvecListeAutresLiens", ValeurPropDepuisBoolean(avecAutres_));
  }
}

bool TFicheImpDiplomeLiens::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  TImprimableDiplomeLiens& imp = *imprimable_;
  const TFinDeRapport fin{rapport, [] { ActualiserAffichageCourant(); }};
  rapport.AfficherPatience(3);
  // Every row carries its own titles.
  imp.OptionsOld().LignesEntete = 0;
  rapport.Mesurer();
  const int32_t L = std::max(imp.OptionsOld().LignesParPage, 1);

  impdiplome::TOptionsLiens o;
  o.AutresLiens = avecAutres_;
  // One document a resource keeps each on its own pages, for this run only.
  o.UneRessourceParPage = avecParPage_ || imp.UnDocumentParRessource();
  o.GestionEleves = GestionParEleves();
  o.Suite = ImpressionSuiteEntreParentheses.Texte();
  o.TitreParties = LiensImp_TitreClasses.Texte();
  o.TitreEleves = LiensImp_DiplomesEtParties.Texte();
  impdiplome::TLignesLiens lignes(L, o);
  {
    TPositionXi relations(XiRelationRessources);
    TPositionXi ressources(XiRessource);
    for (uint32_t r : RessourcesLieesDuChoix(Panneau()->ChoixDonnees()))
      lignes.Ajouter(RessourceLieeAImprimer(r, o.AutresLiens, o.GestionEleves));
  }
  // Closes the layout after the last resource; the rows are taken only once this is done.
  lignes.Terminer();
  imp.Lignes = lignes.Lignes();

  // The columns as wide as their texts, bold in the report's font.
  const QFontMetricsF mesure(PoliceDuRapport(imp, true));
  imp.LargeurLien = LargeurEnDixiemes(mesure, "  " + Q(LiensImp_Lien) + "  ");
  // Depends on imp.Lignes, so it cannot move above the layout. The longest text sets the width for
  // all rows, and the spaces around it are measured too, as margins.
  imp.LargeurNom = LargeurEnDixiemes(mesure, " " + Q(impdiplome::TexteLienLePlusLong(imp.Lignes)) + " ");
  return rapport.Imprimer(numeroBouton == 1, int32_t(imp.Lignes.size()));
}

void EnregistrerImpressionsDiplomeCursusLiens() {
  // The strings must equal the class names in the table of print definitions, which is how a print
  // key finds the maker of its screen.
  EnregistrerFicheImpression<TFicheImpDiplomeCursus>("TFicheImpDiplomeCursus");
  EnregistrerFicheImpression<TFicheImpDiplomeLiens>("TFicheImpDiplomeLiens");
}

}  // namespace vt
