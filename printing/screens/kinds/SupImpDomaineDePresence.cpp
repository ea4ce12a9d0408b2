/*
 * Draws year calendars as month boxes and week strips, and builds the option groups and colour
 * choices that go with such prints. TDessinCalendrier lays out the page, then draws each month's
 * title, week numbers and day grid; derived classes supply the day cells and, where they have one,
 * the legend. TDessinCalendrierPresence asks a callback whether a day is a presence day. The
 * strips of TDessinDomaineDePresence stand apart from this: one call paints the weeks from a bit
 * set, another the month bands. Colours travel as numbers with red in the low byte.
 */
#include "printing/screens/kinds/SupImpDomaineDePresence.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/serialisation/Proprietes.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "base/temps/Jours.h"
#include "data/joursferies/SupJourFerie.h"
#include "foundation/calendar/Calendrier.h"
#include "printing/DessinImp.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/rules/DessinCalendrier.h"
#include "ui/toolkit/forms/ChoixCouleur.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr int32_t kCentreDessin = Qt::AlignCenter, kGaucheMilieuDessin = Qt::AlignLeft | Qt::AlignVCenter;

// Red goes in the low byte and blue in the third: red 255, green 128, blue 0 gives 255 + 128 * 256
// = 33023.
uint32_t EnBBGGRR(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }

// The canvas font changed by delta points (pixels on a page) while alive.
struct TPoliceDecalee {
  QPainter& p;
  QFont ancienne;
  TPoliceDecalee(QPainter& peintre, int32_t delta) : p(peintre), ancienne(peintre.font()) {
    QFont f = ancienne;
    // A font set in pixels changes by tenths of its size: 20 pixels with a delta of -1 gives 18.
    // The division drops fractions, so below 10 pixels a delta of -1 changes nothing. Fonts set in
    // points report a pixel size of -1 and take the other branch.
    if (f.pixelSize() > 0) f.setPixelSize(std::max(1, f.pixelSize() + delta * f.pixelSize() / 10));
    else f.setPointSizeF(std::max(1.0, f.pointSizeF() + delta));
    p.setFont(f);
  }
  ~TPoliceDecalee() { p.setFont(ancienne); }
};
}  // namespace

// Does not return null: when the name is missing, holds another kind of value or holds a null set,
// a new empty set is stored under it and returned.
TProprietes* SousEnsembleImpression(TProprietes& racine, const char* nom) {
  TypeValeurProp v;
  if (racine.Chercher(nom, v) && v.genre == tvProprietes && v.proprietes) return v.proprietes;
  auto* sous = new TProprietes();
  racine.DefinirValeur(nom, ValeurPropDepuisProprietes(sous));
  return sous;
}

// The group is created without a parent, so the caller must place it in one. The editor's callback
// writes through mois at each change, so that variable must outlive the editor; its starting value
// is not loaded into the editor here.
QGroupBox* CreerGroupeMoisAImprimer(uint16_t* mois, TQLSkinCustomDomaine*& editeur) {
  auto* groupe = new QGroupBox(QStringLiteral(" ") + Q(EcrImpCalendrierImprimerMoisAImprimer) + QStringLiteral(" "));
  auto* l = new QVBoxLayout(groupe);
  auto* e = new TQLSkinCustomDomaine(groupe);
  e->SetModeEdition(meMois);
  e->SetOptions(TypeOptionCustomDomaine(Ocd_Nombres | Ocd_Rect3d));
  e->SetInfosMois(true);
  e->SetCouleurFondMois(8454143);
  e->SetCouleurMoisSelection(39423);
  e->SetDatePremierJour(TTempsVT::PremiereDate());
  e->SetSemainesCalendaires(ParametresUtilisateur().AffichageSemaines());
  e->setMinimumHeight(40);
  e->SurPostModificationDomaine = [mois, e](QObject*) { *mois = e->MoisSelectionnes(); };
  l->addWidget(e);
  editeur = e;
  return groupe;
}

QGroupBox* CreerGroupeCouleurs(std::array<QPushButton*, 3>& panneaux, const std::function<void(int)>& choisir,
                               const std::function<void()>& retablir) {
  auto* groupe = new QGroupBox(QStringLiteral(" ") + Q(ImpressionCouleur) + QStringLiteral(" "));
  auto* lg = new QGridLayout(groupe);
  lg->addWidget(new QLabel(Q(ecrImpDiplomeDomaineDePresenceSemaine)), 0, 0);
  lg->addWidget(new QLabel(Q(ecrImpDiplomeDomaineDePresenceFondAlterne)), 1, 0);
  // Button 0 goes on the week row, 1 and 2 side by side on the alternating background row, and
  // choisir receives that same index. The callbacks are copied into the connections, so whatever
  // they refer to must live as long as the buttons.
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton;
    b->setFixedSize(40, 20);
    panneaux[size_t(i)] = b;
    QObject::connect(b, &QPushButton::clicked, b, [choisir, i] { choisir(i); });
    lg->addWidget(b, i == 0 ? 0 : 1, i == 2 ? 2 : 1);
  }
  auto* bouton = new QPushButton(Q(ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut));
  QObject::connect(bouton, &QPushButton::clicked, bouton, [retablir] { retablir(); });
  lg->addWidget(bouton, 2, 0, 1, 3);
  return groupe;
}

void PeindrePanneauCouleur(QPushButton& panneau, uint32_t couleur) {
  panneau.setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(CouleurImp(couleur).name()));
}

bool ChoisirCouleurImp(uint32_t& couleur) {
  // The dialog works on a copy, so a false return leaves couleur as it was.
  uint32_t c = EnBBGGRR(CouleurImp(couleur));
  if (!ChoisirCouleur(c)) return false;
  couleur = c;
  return true;
}

// Read from the palette at each call, so the shade follows the application's current palette.
uint32_t CouleurFaceBouton() { return EnBBGGRR(QGuiApplication::palette().color(QPalette::Button)); }

uint32_t CouleurDuJeu(int32_t i) { return EnBBGGRR(VersQColor(ServicesApplicationToolkit().GetJeuxCouleurs().Teinte(i))); }

uint32_t CouleurPresenceParDefaut() { return CouleurDuJeu(6); }

TDessinCalendrier::TDessinCalendrier(TImprimableOldListe& imprimable, bool portrait, uint16_t mois, QPainter& canevas)
    : Imprimable(imprimable),
      Canevas(canevas),
      Portrait(portrait),
      Mois(mois),
      EnNoirEtBlanc(imprimable.EnNoirEtBlanc()),
      DebutAnnee(TTempsVT::PremiereDate()),
      FinAnnee(TTempsVT::DerniereDate()) {}

uint32_t TDessinCalendrier::CouleurJourNonOuvre() const {
  return dessincal::CouleurJourNonOuvre(EnNoirEtBlanc, CouleurFaceBouton());
}

void TDessinCalendrier::Dessiner(const TRectImp& r, bool avecNumerosSemaine, bool avecLegende) {
  // Both flags are set before the layout and the drawing: NombreLignesLegende may depend on
  // AvecLegende, and DessinerMois reads AvecNumerosSemaine.
  AvecNumerosSemaine = avecNumerosSemaine;
  AvecLegende = avecLegende;
  const dessincal::TDispositionCalendrier d = dessincal::Disposer(r, Portrait, Mois, avecNumerosSemaine, NombreLignesLegende(), avecLegende);
  for (const dessincal::TBoiteMois& b : d.Boites)
    if (b.Dessinee) DessinerMois(b.Rect, b.Position);
  if (!d.Legende.EstVide()) DessinerLegende(d.Legende);
}

void TDessinCalendrier::DessinerMois(const TRectImp& r, int32_t position) {
  const dessincal::TPartiesMois m = dessincal::PartiesMois(r, AvecNumerosSemaine);
  // The title has no bottom border. The week number row has no top one either, so the two read as
  // a single box; without that row, the top borders of the day names' row close the title.
  Imprimable.EcrireCellule(Canevas, m.Titre, true, dessincal::kNoir, kStyleGras, dessincal::kArgent, dessincal::kHaut | dessincal::kDroite | dessincal::kGauche, kCentreDessin,
                           Q(dessincal::TitreMois(position, DebutAnnee)));
  if (AvecNumerosSemaine)
    DessinerNumerosSemaine(m.PremierNumeroSemaine, TMethodesCalendrier::PremierJourDuMois(position, true, DebutAnnee));
  DessinerJours(m.Jours, position);
}

void TDessinCalendrier::DessinerNumerosSemaine(const TRectImp& premiere, TDateTime lundi) {
  TPoliceDecalee police(Canevas, -1);
  const bool iso = ParametresUtilisateur().AffichageSemaines();
  TRectImp c = premiere;
  for (int32_t k = 1; k <= 7; ++k) {
    const QString texte = k == 1 ? Q(EcrImpCalendrierNoSem) : Q(dessincal::TexteNumeroSemaine(lundi, k, iso, DebutAnnee, FinAnnee));
    Imprimable.EcrireCellule(Canevas, c, true, dessincal::kNoir, 0, dessincal::kArgent, dessincal::kDroite | dessincal::kBas | dessincal::kGauche, kCentreDessin, texte);
    // Each cell starts one width further: from a left edge of 100 and a width of 30, the third
    // cell starts at 160.
    c.Gauche += premiere.Largeur();
    c.Droite += premiere.Largeur();
  }
}

void TDessinCalendrier::DessinerJours(const TRectImp& r, int32_t position) {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  // Rows are the days of the week; column 1 holds their names and columns 2 to 7 hold weeks. Six
  // weeks are enough for any month: at most 6 days before the first, plus 31, makes 37 of the 42
  // cells.
  for (int32_t ligne = 1; ligne <= 7; ++ligne) {
    {
      // The inner block limits the smaller font to the day's name; the day cells after it use the
      // canvas font again.
      TPoliceDecalee police(Canevas, -1);
      Imprimable.EcrireCellule(Canevas, dessincal::RectCelluleJour(r, ligne, 1), true, dessincal::kNoir, kStyleGras,
                               ouvres.EstJourOuvre(ligne) ? dessincal::kBlanc : CouleurJourNonOuvre(), dessincal::kQuatreCotes,
                               kGaucheMilieuDessin, Q(TJourVT::NomJour(ligne, true, false, true)));
    }
    for (int32_t colonne = 2; colonne <= 7; ++colonne) {
      const TRectImp cellule = dessincal::RectCelluleJour(r, ligne, colonne);
      const TDateTime date = dessincal::DateCellule(position, ligne, colonne, DebutAnnee);
      // Dates of the neighbouring months do not reach DessinerJour. Their cells get only the sides
      // CotesHorsMois returns, and nothing when it returns 0.
      if (dessincal::DansLeMois(position, date, DebutAnnee)) {
        int32_t a, m, j;
        DecoderDate(date, a, m, j);
        DessinerJour(cellule, j, date);
      } else if (const int32_t cotes = dessincal::CotesHorsMois(ligne, colonne)) {
        TImprimableOldListe::TracerBordures(Canevas, cellule, dessincal::kNoir, cotes);
      }
    }
  }
}

TDessinCalendrierPresence::TDessinCalendrierPresence(TImprimableOldListe& imprimable, bool portrait, uint16_t mois,
                                                     QPainter& canevas, TPresent present)
    : TDessinCalendrier(imprimable, portrait, mois, canevas), present_(std::move(present)) {}

// The callback is asked only for an open day that is no holiday and has a positive week number, so
// it need not handle the others. An empty callback counts as absence.
void TDessinCalendrierPresence::DessinerJour(const TRectImp& r, int32_t jour, TDateTime date) {
  const bool ouvre = TTempsVT::JoursOuvres().EstDateOuvree(date), ferie = EstJourFerie(date);
  const int32_t semaine = TMethodesCalendrier::NumeroSemaine(false, DebutAnnee, date);
  // Computed as the cell is drawn: nothing is kept between days.
  const bool present = ouvre && !ferie && semaine > 0 && present_ && present_(date, semaine);
  const dessincal::TJourPresence genre = dessincal::JourPresence(ouvre, ferie, semaine, present);
  // Such a day leaves its cell blank, without even a border.
  if (genre == dessincal::TJourPresence::Rien) return;
  Imprimable.EcrireCellule(Canevas, r, true, dessincal::kNoir, genre == dessincal::TJourPresence::Present ? kStyleGras : 0,
                           dessincal::FondJourPresence(genre, EnNoirEtBlanc, CouleurPresenceParDefaut(), CouleurFaceBouton()),
                           dessincal::kQuatreCotes, kCentreDessin, QString::number(jour));
}

void TDessinDomaineDePresence::DessinerSemaines(TImprimableOldListe& imprimable, QPainter& canevas, uint64_t semaines,
                                                uint32_t couleur, bool noirEtBlanc, int32_t nombreSemaines,
                                                TDateTime, const TRectImp& r) {
  for (int32_t i = 1; i <= nombreSemaines; ++i) {
    const TRectImp c = dessincal::CelluleSemaine(r, nombreSemaines, i);
    // Week i is bit i, so bit 0 is not used: a value of 10 (bits 1 and 3) marks weeks 1 and 3. The
    // week count must stay below 64, since a longer shift is undefined.
    const bool present = (semaines >> i) & 1;
    imprimable.PeindreFond(canevas, c, true, !present ? dessincal::kBlanc : noirEtBlanc ? dessincal::kGris : couleur);
    TImprimableOldListe::TracerBordures(canevas, c, dessincal::kNoir, dessincal::kQuatreCotes);
  }
}

void TDessinDomaineDePresence::DessinerBandesMois(TImprimableOldListe& imprimable, QPainter& canevas,
                                                  uint32_t couleurA, uint32_t couleurB, bool noirEtBlanc,
                                                  bool avecNoms, int32_t nombreSemaines, TDateTime premierJour,
                                                  const TRectImp& r) {
  const dessincal::TBandesMois b = dessincal::BandesMois(r, nombreSemaines, premierJour);
  canevas.save();
  // A width of 0 is Qt's cosmetic pen, one pixel wide whatever the canvas scale.
  canevas.setPen(QPen(Qt::black, 0));
  for (const dessincal::TBandeMois& bande : b.Bandes) {
    if (!noirEtBlanc) imprimable.PeindreFond(canevas, bande.Rect, true, bande.CouleurB ? couleurB : couleurA);
    if (!avecNoms) continue;
    const QFontMetrics m(canevas.font());
    // Leaves the width of an "i" free on both sides: a band 60 wide with an "i" of 4 has room for
    // 52. A full name wider than that gives way to the other form, which is then cut to the whole
    // band if needed.
    const int32_t place = bande.Rect.Largeur() - 2 * m.horizontalAdvance(QLatin1Char('i'));
    QString nom = Q(TMethodesCalendrier::NomDuMois(bande.Mois, true, true));
    if (m.horizontalAdvance(nom) > place) {
      nom = Q(TMethodesCalendrier::NomDuMois(bande.Mois, false, true));
      TImprimableOldListe::TronquerTexte(nom, canevas, bande.Rect.Largeur(), QStringLiteral("."), bande.Rect);
    }
    imprimable.FixerPoliceCellule(canevas, dessincal::kNoir, 0);
    canevas.drawText(VersQRect(bande.Rect), kCentreDessin | Qt::TextSingleLine, nom);
  }
  canevas.setPen(QPen(Qt::black, 0));
  // The separators come after the loop so that no band's fill covers them.
  for (int32_t x : b.Lignes) TDessinImp::DessinerSegment(canevas, x, r.Haut, x, r.Bas);
  canevas.restore();
}

}  // namespace vt
