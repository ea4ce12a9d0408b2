/*
 * Prints calendars in two forms, a general table of weeks by calendar and period, and a detailed
 * drawing of one calendar. The dialog keeps one settings sub-tree per form; ChargerReglages and
 * SauverReglages move the current form's values between that sub-tree and the fields, and Disposer
 * shows them in the boxes. Imprimer copies the fields into the printable, reads the calendars,
 * turns them into lines and starts the report. The report then calls the printable's column
 * routines, which draw the line last chosen by PositionnerArticle.
 */
#include "printing/screens/kinds/EcrImpCalendrier.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Domaine.h"
#include "printing/DessinImp.h"
#include "printing/UtilitairesImpression.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/SupImpCalendrier.h"
#include "printing/screens/kinds/rules/DessinCalendrier.h"
#include "printing/screens/kinds/rules/ImpressionCalendriers.h"
#include "printing/listes/FinDeRapport.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {
constexpr int32_t kGaucheCal = Qt::AlignLeft | Qt::AlignVCenter, kCentreCal = Qt::AlignCenter;


impcalendrier::TCalendrierImp LireCalendrier(uint32_t numero) {
  impcalendrier::TCalendrierImp c;
  TypeCalendrierXi x{};
  // A failed read returns before Numero is set; Imprimer keeps a calendar only when its Numero is
  // nonzero.
  if (!TCalendrier::Lire(numero, x)) return c;
  c.Numero = numero;
  c.Nom = x.Libelle.Texte();
  for (int32_t p = 0; p < impcalendrier::kNombrePeriodes; ++p) {
    c.Periodes[size_t(p)] = uint64_t(x.Periodes[p]);
    c.NomsPeriodes[size_t(p)] = x.LibellesPeriodes[p].Texte();
  }
  return c;
}

// The first and last working days of week s, "dd-dd".
QString JoursOuvresSemaine(int32_t s, TDateTime debut) {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  int32_t premier = 0, dernier = 0;
  for (int32_t j = 0; j < 7; ++j) {
    // Week 1 starts on debut itself, hence s - 1. If debut is 29 September and its first five days
    // are worked, week 1 gives "29-03".
    const TDateTime d = debut + 7 * (s - 1) + j;
    if (!ouvres.EstDateOuvree(d)) continue;
    int32_t a, m, jour;
    DecoderDate(d, a, m, jour);
    // Zero can mean "none found yet" because no day of the month is 0; a week without a working
    // day ends as an empty string.
    if (!premier) premier = jour;
    dernier = jour;
  }
  if (!premier) return {};
  return QStringLiteral("%1-%2").arg(premier, 2, 10, QLatin1Char('0')).arg(dernier, 2, 10, QLatin1Char('0'));
}

// The font as high as a text of that many pixels may be so that it fits.
void AjusterPolice(QPainter& p, const QString& texte, int32_t largeur, int32_t hauteur, bool gras) {
  QFont f = p.font();
  f.setBold(gras);
  // The first size that fits both ways wins, going down one pixel at a time. If none fits, the
  // font stays at 4 pixels and the text may overflow. The font remains set on the painter, so a
  // caller that must not pass it on saves and restores the painter.
  for (int32_t taille = std::max(4, hauteur); taille > 3; --taille) {
    f.setPixelSize(taille);
    const QFontMetrics m(f);
    if (m.horizontalAdvance(texte) <= largeur && m.height() <= hauteur) break;
  }
  p.setFont(f);
}
}  // namespace

// Returned by reference so that other code can install the provider of the selected calendars. It
// is empty until then, which CalendriersAImprimer checks before calling it.
std::function<std::vector<uint32_t>()>& CalendriersSelectionnesImpression() {
  static std::function<std::vector<uint32_t>()> selection;
  return selection;
}

// Draws the lines prepared by Imprimer. The general form uses two columns, names on the left and
// weeks on the right; the detailed form uses one column over the full width and draws a whole
// calendar from a single line.
class TImprimableCalendrier : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;

  // These public fields are the print settings and data: Imprimer fills them before the report
  // starts, and the drawing routines only read them.
  bool General = true;
  bool AvecNumeroSemaine = true, AvecLegende = true;
  uint8_t Periodes = impcalendrier::kToutesPeriodes;
  uint16_t Mois = 0;
  std::vector<impcalendrier::TCalendrierImp> Calendriers;
  std::vector<impcalendrier::TLigneCalendrierImp> Lignes;

  void DeclarerColonnes() override {
    // Widths are in tenths of a millimetre: 250 mm of usable width gives 2500, shared as about 275
    // for the names and 2225 for the weeks.
    const long double largeur = LargeurUtileMm() * 10;
    if (General) {
      AjouterColonneRoutine([this](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r,
                                   QPainter& p) { PremiereColonne(ligne, nature, r, p); },
                            int32_t(largeur * 0.11L));
      AjouterColonneRoutine([this](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r,
                                   QPainter& p) { SecondeColonne(ligne, nature, r, p); },
                            int32_t(largeur * 0.89L));
    } else {
      AjouterColonneRoutine([this](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r,
                                   QPainter& p) { Detaille(ligne, nature, r, p); },
                            int32_t(largeur));
    }
  }
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  // Line numbers start at 1, so 0 or a number past the list gives null, which the drawing routines
  // test before using the line.
  const impcalendrier::TLigneCalendrierImp* Courante() const {
    return courante_ >= 1 && size_t(courante_) <= Lignes.size() ? &Lignes[size_t(courante_ - 1)] : nullptr;
  }
  const impcalendrier::TCalendrierImp* CalendrierDe(uint32_t numero) const {
    for (const auto& c : Calendriers)
      if (c.Numero == numero) return &c;
    return nullptr;
  }
  TDateTime Debut() const { return TTempsVT::PremiereDate(); }
  // The weeks column is cut into 53 units: unit 0 is left blank and week s takes unit s. A width
  // of 1060 gives 20, so week 1 covers 20 to 40 and week 52 covers 1040 to 1060. The minimum of 1
  // keeps a very narrow column from giving a zero unit.
  int32_t Unite(const TRectImp& r) const { return std::max(1, r.Largeur() / 53); }

  void PremiereColonne(int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    const int32_t h = OptionsOld().HauteurLigneOld();
    // The unit is taken from the rectangle last stored by SecondeColonne, so the indents and the
    // count box here follow the width of a week in the other column.
    const int32_t u = Unite(*&rectSeconde_);
    if (nature & kNatureTitre) {
      if (ligne == 0) {
        TRectImp t = r;
        LignesRect(t, 0, 1);
        int32_t a1, m, j, a2;
        DecoderDate(Debut(), a1, m, j);
        // 52 weeks are 364 days, so adding 363 reaches the last one.
        DecoderDate(Debut() + 363, a2, m, j);
        FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
        EcrireTexte(p, t, QStringLiteral("."), false, kCentreCal | Qt::TextWordWrap,
                    QStringLiteral("%1 - %2").arg(a1).arg(a2));
      } else if (ligne == 2) {
        TRectImp t = r;
        LignesRect(t, 1, 2);
        FixerPoliceCellule(p, kCouleurNoire, 0);
        // The slope is that of the diagonal of a cell one unit wide and two lines high: with h and
        // u both 20, atan2(40, 20) gives 63 degrees.
        const int32_t angle = int32_t(std::atan2(2.0 * h, double(u)) * 180 / 3.14159265);
        EcrireTexteOblique(p, t, 2, angle, Q(ImpressionSupConstDuAu));
      } else if (ligne == 3) {
        // The same user setting chooses how SecondeColonne labels the weeks, so this caption and
        // the numbers beside it change together.
        const QString texte = Q(ParametresUtilisateur().AffichageSemaines() ? EcrImpCalendrierNoCalendaire
                                                                            : EcrImpCalendrierNoSemaine);
        FixerPoliceCellule(p, kCouleurNoire, 0);
        // The two extra letters are only measured, not printed; they leave some room beside the
        // caption.
        AjusterPolice(p, QStringLiteral("XX") + texte, r.Largeur(), h, false);
        EcrireTexte(p, r, QStringLiteral("."), true, Qt::AlignRight | Qt::AlignVCenter, texte);
      }
      return;
    }
    const impcalendrier::TLigneCalendrierImp* l = Courante();
    if (!l || l->Genre == impcalendrier::kLigneVide) return;
    TRectImp cellule = r;
    if (l->Genre == impcalendrier::kLigneCalendrier) {
      TRectImp bloc;
      RectBloc(bloc);
      // The calendar's colour covers its period lines too, but stops at the block's bottom: 5
      // lines of 20 from 700 end at 760 if the block does, not at 800. Period lines are painted
      // from one unit further right, which leaves this colour as a strip on their left.
      cellule.Bas = std::min(r.Haut + h * l->LignesDuCalendrier, bloc.Bas);
      PeindreFond(p, cellule, true, l->Couleur);
      FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
      TRectImp nom = r;
      nom.Droite -= u;
      EcrireTexte(p, nom, QStringLiteral("."), true, Qt::AlignLeft | Qt::AlignTop, Q(l->Nom));
    } else {
      cellule.Gauche += u;
      PeindreFond(p, cellule, true, l->Couleur);
      FixerPoliceCellule(p, kCouleurNoire, 0);
      TRectImp nom = cellule;
      nom.Droite -= u;
      EcrireTexte(p, nom, QStringLiteral("."), true, kGaucheCal, Q(l->Nom));
    }
    TracerBordures(p, cellule, kCouleurNoire, 15);
    // The number of weeks in a white box in the last unit.
    TRectImp unite{r.Droite - u, r.Haut, r.Droite, r.Bas};
    // The box is a square of seven tenths of the smaller side, centred in the unit: h = 20 and u =
    // 16 give 11, placed 2 from the left and 4 from the top.
    const int32_t cote = std::min(h * 7 / 10, u * 7 / 10);
    TRectImp boite{unite.Gauche + (u - cote) / 2, unite.Haut + (h - cote) / 2, unite.Gauche + (u - cote) / 2 + cote,
                   unite.Haut + (h - cote) / 2 + cote};
    PeindreFond(p, unite, true, l->Couleur);
    TDessinImp::RemplirRectangle(p, boite, kCouleurBlanche);
    TracerBordures(p, boite, kCouleurNoire, 15);
    p.save();
    // Measured on "52" rather than on the line's own count, so that the digits have the same size
    // on lines of the same height.
    AjusterPolice(p, QStringLiteral("52"), boite.Largeur(), boite.Hauteur(), false);
    p.setPen(Qt::black);
    const TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::DepuisEntier64(l->Semaines);
    p.drawText(VersQRect(boite), kCentreCal, QString::number(TMethodesDomaine::NombreSemaines(d)));
    p.restore();
    TracerBordures(p, unite, kCouleurNoire, 8 | 4 | 2);
  }

  void SecondeColonne(int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    // Kept for PremiereColonne, which has no other access to the width of this column.
    rectSeconde_ = r;
    const int32_t u = Unite(r), h = OptionsOld().HauteurLigneOld();
    const bool iso = ParametresUtilisateur().AffichageSemaines();
    auto uniteSemaine = [&](int32_t s) { return TRectImp{r.Gauche + s * u, r.Haut, r.Gauche + (s + 1) * u, r.Bas}; };
    if (nature & kNatureTitre) {
      if (ligne == 0) {
        // The months over the weeks, a date d days after the first at
        // left + u + d x 52u / 363.
        const TDateTime debut = Debut(), fin = debut + 363;
        // The scale puts day 363 exactly 52 units after the first: with u = 20, day 182 falls 521
        // pixels after the start of week 1.
        auto x = [&](TDateTime d) { return r.Gauche + u + int32_t((d - debut) * 52 * u / 363); };
        int32_t a, m, j;
        DecoderDate(debut, a, m, j);
        int32_t gauche = r.Gauche + u;
        // A span of 364 days touches at most 13 months, so 14 is just a bound; the tests inside
        // end the loop.
        for (int32_t n = 0; n < 14; ++n) {
          const TDateTime premier = EncoderDate(a, m, 1);
          const int32_t as = m == 12 ? a + 1 : a, ms = m == 12 ? 1 : m + 1;
          const TDateTime suivant = EncoderDate(as, ms, 1);
          // A month is dropped when more than half of it lies after the end. For a 30-day month,
          // an end on the 5th leaves 26 days, more than 15, and stops; an end on the 20th leaves
          // 11, and the month is drawn, clipped to the column.
          if (suivant - fin > (suivant - premier) / 2) break;
          const int32_t droite = std::min(x(suivant), r.Droite);
          TRectImp cellule{gauche, r.Haut, droite, r.Bas};
          QString nom = Q(TMethodesCalendrier::NomDuMois(m, true, true));
          FixerPoliceCellule(p, kCouleurNoire, 0);
          // A month name that had to be cut is fetched again in its other form, and that one may
          // be cut with a dot.
          if (TronquerTexte(nom, p, 0, QString(), cellule)) {
            nom = Q(TMethodesCalendrier::NomDuMois(m, false, true));
            TronquerTexte(nom, p, 0, QStringLiteral("."), cellule);
          }
          EcrireCellule(p, cellule, false, kCouleurNoire, 0, kCouleurArgent, 15, kCentreCal, nom);
          gauche = droite;
          a = as;
          m = ms;
          if (gauche >= r.Droite) break;
        }
      } else if (ligne == 2) {
        TRectImp bande = r;
        LignesRect(bande, 1, 2);
        const int32_t angle = int32_t(std::atan2(double(bande.Hauteur()), double(u)) * 180 / 3.14159265);
        p.save();
        FixerPoliceCellule(p, kCouleurNoire, 0);
        // Width and height are swapped because the text climbs along the band: its length is
        // limited by the band's height and its own height by the width of a week.
        AjusterPolice(p, QStringLiteral("00-00"), bande.Hauteur(), u, false);
        for (int32_t s = 1; s <= 52; ++s) {
          TRectImp c = uniteSemaine(s);
          c.Haut = bande.Haut;
          c.Bas = bande.Bas;
          TracerBordures(p, c, kCouleurNoire, 1);
          EcrireTexteOblique(p, c, 0, angle, JoursOuvresSemaine(s, Debut()));
        }
        p.restore();
      } else if (ligne == 3) {
        p.save();
        AjusterPolice(p, QStringLiteral("52"), u, h, true);
        for (int32_t s = 1; s <= 52; ++s)
          EcrireCellule(p, uniteSemaine(s), false, kCouleurNoire, 0, kCouleurBlanche, 15, kCentreCal,
                        Q(TMethodesCalendrier::LibelleSemaine(s, iso, Debut())));
        p.restore();
      }
      return;
    }
    const impcalendrier::TLigneCalendrierImp* l = Courante();
    if (!l || l->Genre == impcalendrier::kLigneVide) return;
    const bool calendrier = l->Genre == impcalendrier::kLigneCalendrier;
    // The right edge is 53 units and not r.Droite, since the division by 53 may leave a few pixels
    // over: a width of 1075 still gives u = 20 and ends at 1060.
    if (calendrier) PeindreFond(p, {r.Gauche + u, r.Haut, r.Gauche + 53 * u, r.Bas}, true, l->Couleur);
    p.save();
    AjusterPolice(p, QStringLiteral("52"), u, h, calendrier);
    FixerPoliceCellule(p, kCouleurNoire, calendrier ? kStyleGras : 0);
    for (int32_t s = 1; s <= 52; ++s) {
      const TRectImp c = uniteSemaine(s);
      // Bit s stands for week s, so bit 0 is unused.
      const bool dans = (l->Semaines >> s) & 1;
      if (dans && !calendrier) PeindreFond(p, c, true, l->Couleur);
      if (dans) EcrireTexte(p, c, QString(), false, kCentreCal, Q(TMethodesCalendrier::LibelleSemaine(s, iso, Debut())));
      // A line without weeks gets a full grid. Otherwise the weeks outside the line lose their
      // inner separators, while weeks 1 and 52 keep an outer one so that the row is closed at both
      // ends.
      if (!l->Semaines) TracerBordures(p, c, kCouleurNoire, 15);
      else TracerBordures(p, c, kCouleurNoire, 8 | 2 | (dans ? 4 | 1 : 0) | (s == 1 ? 1 : 0) | (s == 52 ? 4 : 0));
    }
    p.restore();
  }

  // Lines other than calendar lines draw nothing in this form; the periods appear inside the
  // drawing made for their calendar.
  void Detaille(int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    const TOptionsImprimableOldListe& o = OptionsOld();
    const impcalendrier::TLigneCalendrierImp* l = Courante();
    if (!l || l->Genre != impcalendrier::kLigneCalendrier) return;
    if (nature & kNatureTitre) {
      if (ligne != 0) return;
      TRectImp t = r;
      LignesRect(t, 0, o.LignesEntete - 1);
      int32_t a1, a2, m, j;
      DecoderDate(Debut(), a1, m, j);
      DecoderDate(TTempsVT::DerniereDate(), a2, m, j);
      QString texte = Q(l->Nom) + QStringLiteral("  ") + QString::number(a1);
      if (a2 != a1) texte += QStringLiteral(" - ") + QString::number(a2);
      p.save();
      QFont f = p.font();
      // Qt returns -1 as the pixel size of a font sized in points, so each unit has its own
      // enlargement. In pixels, 16 becomes 18 and 6 becomes 7, thanks to the minimum of 1.
      if (f.pixelSize() > 0) f.setPixelSize(f.pixelSize() + std::max(1, f.pixelSize() / 8));
      else f.setPointSizeF(f.pointSizeF() + 1);
      p.setFont(f);
      FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
      EcrireTexte(p, t, QStringLiteral("."), true, o.AvecTitre ? Qt::AlignLeft | Qt::AlignTop : kCentreCal, texte);
      p.restore();
      return;
    }
    // Heading lines come first in the numbering, so LignesEntete is the first data line. The
    // drawing fills the whole data area, and repeating it on each line would paint it over itself.
    if (ligne != o.LignesEntete) return;
    const impcalendrier::TCalendrierImp* c = CalendrierDe(l->Calendrier);
    if (!c) return;
    TRectImp zone;
    RectLignesDonnees(zone);
    TDessinCalendrierPeriode dessin(*this, Rapport().Options().Orientation == 0, Periodes, Mois, p, *c);
    dessin.Dessiner(zone, AvecNumeroSemaine, AvecLegende);
  }

  int32_t courante_ = 0;
  TRectImp rectSeconde_;
};

TFicheImpCalendrier::TFicheImpCalendrier(QWidget* parent) : TFicheImpressionOldListe(parent) {
  Taille = {555, 526};
  Intituler("FicheImpCalendrier", EcrImpCalendrierImpressionCalendrier, EcrImpCalendrier_Calendriers);
}

TFicheImpCalendrier::~TFicheImpCalendrier() = default;

std::unique_ptr<TRapportListeVT> TFicheImpCalendrier::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_);
}

// Null as long as racine_ is unset, that is when the dialog was opened without a settings tree;
// loading then takes the defaults and saving does nothing.
TProprietes* TFicheImpCalendrier::SousArbre(bool general) {
  return racine_ ? SousEnsembleImpression(*racine_, general ? "CalendrierGeneral" : "CalendrierDetaille") : nullptr;
}

void TFicheImpCalendrier::showEvent(QShowEvent* e) {
  if (!racine_ && ProprietesDefinition) {
    // The opening byte: 1 the general calendar, 0 the detailed one.
    if (ValeurInitiale) general_ = *static_cast<const uint8_t*>(ValeurInitiale) != 0;
    // The root must be kept before the calls to SousArbre, which start from it, and before
    // ProprietesDefinition is redirected to a sub-tree. Once it is set, a later show skips this
    // branch and does not go down a second level.
    racine_ = ProprietesDefinition;
    SousArbre(!general_);
    // The list settings of the form shown are read from and written to its
    // own sub-tree.
    ProprietesDefinition = SousArbre(general_);
  } else if (!racine_ && ValeurInitiale) {
    general_ = *static_cast<const uint8_t*>(ValeurInitiale) != 0;
  }
  TFicheImpressionListe::showEvent(e);
}

// Reads only the keys of the form shown and leaves the other form's fields as they are. Without a
// tree, or without a saved key, each field takes its default.
void TFicheImpCalendrier::ChargerReglages() {
  const TProprietes* p = ProprietesDefinition;
  // The page title by the form, unless the form's saved settings say.
  if (TOptionsImprimableListe* o = Rapport()->OptionsListe())
    if (!p || !p->Existe("OptionsRapport")) o->AvecTitre = general_;
  if (general_) {
    avecUnParPage_ = p ? p->LireBoolean("AvecUnCalendrierParPage", false) : false;
    avecPeriodeVide_ = p ? p->LireBoolean("AvecPeriodeVide", false) : false;
  } else {
    avecNumeroSemaine_ = p ? p->LireBoolean("AvecNumeroSemaine", true) : true;
    avecLegende_ = p ? p->LireBoolean("AvecLegendePeriode", true) : true;
    periodes_ = uint8_t(p ? p->LireInteger("PeriodeAImprimer", impcalendrier::kToutesPeriodes) : impcalendrier::kToutesPeriodes);
    // By default the months are those touched by the user's selected weeks; a saved set, when
    // there is one, replaces them.
    mois_ = TMethodesDomaine::MoisTouches(ParametresUtilisateur().SemainesSelectionnees(), TTempsVT::PremiereDate());
    // The set is stored low byte first: 0x0102 becomes the bytes 2 and 1, and is put together
    // again as 2 | (1 << 8).
    uint8_t octets[2] = {uint8_t(mois_), uint8_t(mois_ >> 8)};
    if (p && p->LireEnsemble("MoisAImprimer", octets, 2)) mois_ = uint16_t(octets[0] | (octets[1] << 8));
  }
}

void TFicheImpCalendrier::SauverReglages() {
  TProprietes* p = ProprietesDefinition;
  if (!p) return;
  // Emptying comes first, as it removes the list options too; they are written back by
  // SauverOptions at the end.
  p->Vider();
  if (general_) {
    p->EchangerBoolean("AvecUnCalendrierParPage", avecUnParPage_, 1);
    p->EchangerBoolean("AvecPeriodeVide", avecPeriodeVide_, 1);
  } else {
    p->EchangerBoolean("AvecNumeroSemaine", avecNumeroSemaine_, 1);
    p->EchangerBoolean("AvecLegendePeriode", avecLegende_, 1);
    uint8_t periodes = periodes_;
    p->EchangerOctet("PeriodeAImprimer", periodes, 1);
    const uint8_t octets[2] = {uint8_t(mois_), uint8_t(mois_ >> 8)};
    p->AjouterEnsemble("MoisAImprimer", octets, 2);
  }
  Rapport()->SauverOptions(*p);
}

// Builds the boxes of both forms once, then loads the settings and shows them. Disposer uses every
// box and the months editor, so it can only run after all of them exist.
void TFicheImpCalendrier::ApresChargement() {
  Panneau()->FixerNombreSelection(uint32_t(CalendriersAImprimer(0).size()), true);
  Panneau()->FixerNombreExtraction(uint32_t(NombreCalendriers()), true);
  Panneau()->FixerNombreTout(0, true);
  if (QRadioButton* tout = Panneau()->BoutonDonnees(2)) tout->setEnabled(false);

  // The choice of the form, then each form's own boxes.
  groupeChoix_ = new QGroupBox(CadreTexte(ImpressionChoisissezVotreImpression));
  auto* choix = new QHBoxLayout(groupeChoix_);
  boutonGeneral_ = new QRadioButton(Q(EcrImpCalendrierGeneral));
  boutonDetaille_ = new QRadioButton(Q(EcrImpCalendrierDetaille));
  auto* groupe = new QButtonGroup(groupeChoix_);
  groupe->addButton(boutonGeneral_);
  groupe->addButton(boutonDetaille_);
  choix->addWidget(boutonGeneral_);
  choix->addWidget(boutonDetaille_);
  connect(boutonGeneral_, &QRadioButton::clicked, this, [this] { ChangerForme(true); });
  connect(boutonDetaille_, &QRadioButton::clicked, this, [this] { ChangerForme(false); });

  // The general form: its layout with the page settings, its content in
  // the options.
  groupeDisposition_ = new QGroupBox(CadreTexte(ImpressionDisposition));
  groupeDisposition_->setObjectName("GroupBoxDisposition");
  unParPage_ = new QCheckBox(Q(EcrImpCalendrierUnClaendrierParPage));
  (new QVBoxLayout(groupeDisposition_))->addWidget(unParPage_);
  groupeGeneral_ = new QGroupBox(CadreTexte(ImpressionContenu));
  groupeGeneral_->setObjectName("GroupBoxContenu");
  periodeVide_ = new QCheckBox(Q(EcrImpCalendrierImprimerPeriodeVide));
  (new QVBoxLayout(groupeGeneral_))->addWidget(periodeVide_);
  connect(unParPage_, &QCheckBox::clicked, this, [this](bool b) { avecUnParPage_ = b; });
  connect(periodeVide_, &QCheckBox::clicked, this, [this](bool b) { avecPeriodeVide_ = b; });

  groupeDetaille_ = new QGroupBox(CadreTexte(ImpressionContenu));
  auto* d = new QVBoxLayout(groupeDetaille_);
  numeroSemaine_ = new QCheckBox(Q(EcrImpCalendrierImprimerNumeroSemaine));
  legende_ = new QCheckBox(Q(EcrImpCalendrierImprimerLegendePeriode));
  d->addWidget(numeroSemaine_);
  d->addWidget(legende_);
  connect(numeroSemaine_, &QCheckBox::clicked, this, [this](bool b) { avecNumeroSemaine_ = b; });
  connect(legende_, &QCheckBox::clicked, this, [this](bool b) { avecLegende_ = b; });
  auto* periodes = new QGroupBox(CadreTexte(EcrImpCalendrierImprimerPeriodesAImprimer));
  auto* lp = new QHBoxLayout(periodes);
  for (int p = 1; p <= impcalendrier::kNombrePeriodes; ++p) {
    auto* c = new QCheckBox(Q(ImpressionPeriode) + QStringLiteral(" %1").arg(p));
    // The set is rebuilt from all the boxes at each click, with bit i for period i: periods 1 and
    // 3 alone give 2 + 8 = 10. The boxes are looked up when the click happens, so connecting
    // before the list is complete does no harm.
    connect(c, &QCheckBox::clicked, this, [this] {
      periodes_ = 0;
      for (int i = 1; i <= impcalendrier::kNombrePeriodes; ++i)
        if (casesPeriodes_[size_t(i - 1)]->isChecked()) periodes_ |= uint8_t(1u << i);
    });
    casesPeriodes_.push_back(c);
    lp->addWidget(c);
  }
  d->addWidget(periodes);
  // The group works on mois_ through its address and gives back its editor, which Disposer needs
  // to show months loaded later.
  QGroupBox* mois = CreerGroupeMoisAImprimer(&mois_, editeurMois_);
  d->addWidget(mois);

  groupeChoix_->setObjectName("GBChoixImpression");
  Panneau()->PlacerDansPanneau(0, groupeChoix_);
  Panneau()->PlacerCoteACoteDansMiseEnPage({groupeDisposition_});
  Panneau()->PlacerEnHautDesOptions({groupeGeneral_, groupeDetaille_});
  if (QTabWidget* onglets = Panneau()->Onglets())
    onglets->setTabText(onglets->indexOf(Panneau()->PageOptions()), Q(ImpressionContenu));
  ChargerReglages();
  Disposer();
}

void TFicheImpCalendrier::Disposer() {
  // The boxes show the settings without running their handlers: these run
  // on the user's clicks only.
  const QSignalBlocker b1(boutonGeneral_), b2(boutonDetaille_);
  boutonGeneral_->setChecked(general_);
  boutonDetaille_->setChecked(!general_);
  groupeGeneral_->setVisible(general_);
  groupeDisposition_->setVisible(general_);
  groupeDetaille_->setVisible(!general_);
  unParPage_->setChecked(avecUnParPage_);
  periodeVide_->setChecked(avecPeriodeVide_);
  numeroSemaine_->setChecked(avecNumeroSemaine_);
  legende_->setChecked(avecLegende_);
  for (int p = 1; p <= impcalendrier::kNombrePeriodes; ++p) casesPeriodes_[size_t(p - 1)]->setChecked(periodes_ & (1u << p));
  editeurMois_->SetMoisSelectionnes(mois_);
  if (QTabWidget* onglets = Panneau()->Onglets()) onglets->setCurrentIndex(0);
}

void TFicheImpCalendrier::ChangerForme(bool general) {
  if (general == general_) return;
  // Saved while general_ and ProprietesDefinition still describe the form being left. With the
  // flag changed first, that form's sub-tree would be emptied and filled with the other form's
  // keys.
  SauverReglages();
  general_ = general;
  // Each form keeps its own page set-up.
  PasserAuSousEnsemble(SousArbre(general_));
  ChargerReglages();
  Disposer();
}

void TFicheImpCalendrier::done(int resultat) {
  // The form's own keys go after the list settings, in the same sub-tree.
  const bool premier = isVisible();
  TFicheImpressionListe::done(resultat);
  // Visibility was read before the base call because QDialog::done hides the window; a second call
  // therefore saves nothing. The settings are saved whatever the result, cancelling included.
  if (premier && ProprietesDefinition && Rapport()) {
    SauverReglages();
  }
}

// Choice 0 asks the installed provider for the selection. Other choices go through the label index
// by rank, from 1, so the calendars come in label order, and a rank that cannot be read is
// skipped.
std::vector<uint32_t> TFicheImpCalendrier::CalendriersAImprimer(int choix) {
  if (choix == 0) return CalendriersSelectionnesImpression() ? CalendriersSelectionnesImpression()() : std::vector<uint32_t>{};
  std::vector<uint32_t> calendriers;
  const int32_t n = NombreCalendriers();
  for (int32_t rang = 1; rang <= n; ++rang) {
    TypeCalendrierXi c{};
    uint32_t numero = 0;
    if (TCalendrier::LireRang(IndexCalendrierLibelle, uint32_t(rang), c, numero)) calendriers.push_back(numero);
  }
  return calendriers;
}

bool TFicheImpCalendrier::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  TImprimableCalendrier& imp = *imprimable_;
  // The lines and calendars must last as long as the report draws from them; this local stays in
  // scope until the final Imprimer has returned.
  const TFinDeRapport fin{rapport, [&imp] {
    imp.Lignes.clear();
    imp.Calendriers.clear();
  }};
  rapport.AfficherPatience(3);
  TOptionsImprimableOldListe& o = imp.OptionsOld();
  if (general_) {
    o.LignesEntete = 4;
    o.FacteurInterligne = 1.1L;
    rapport.Options().Titre = EcrImpCalendrierGeneral.Texte();
  } else {
    o.LignesEntete = o.AvecTitre ? 1 : 2;
    o.FacteurInterligne = 1.3L;
    rapport.Options().Titre = EcrImpCalendrierDetaille.Texte();
  }
  // Measuring comes after the heading lines and the line spacing are set, and before LignesParPage
  // is read to lay out the lines.
  rapport.Mesurer();
  imp.General = general_;
  imp.Periodes = periodes_;
  imp.Mois = mois_;
  imp.AvecNumeroSemaine = avecNumeroSemaine_;
  imp.AvecLegende = avecLegende_;
  {
    // The block limits this position object to the reading of the calendars; it is gone before the
    // lines are built and printed.
    TPositionXi position(XiCalendrier);
    for (uint32_t n : CalendriersAImprimer(Panneau()->ChoixDonnees())) {
      impcalendrier::TCalendrierImp c = LireCalendrier(n);
      if (c.Numero) imp.Calendriers.push_back(std::move(c));
    }
  }
  impcalendrier::TReglagesCalendriers reglages;
  reglages.General = general_;
  reglages.UnCalendrierParPage = avecUnParPage_;
  reglages.AvecPeriodeVide = avecPeriodeVide_;
  reglages.NoirEtBlanc = imp.EnNoirEtBlanc();
  reglages.LignesParPage = o.LignesParPage;
  imp.Lignes = impcalendrier::LignesCalendriers(imp.Calendriers, reglages,
                                 {Calendriers_Defaut.Texte(), ImpressionPeriode.Texte()});
  // Empty lines that end the run print nothing: they are not counted.
  size_t n = imp.Lignes.size();
  while (n > 0 && imp.Lignes[n - 1].Genre == impcalendrier::kLigneVide) --n;
  return rapport.Imprimer(numeroBouton == 1, int32_t(n));
}

void EnregistrerImpressionCalendrier() {
  EnregistrerFicheImpression<TFicheImpCalendrier>("TFicheImpCalendrier");
}

}  // namespace vt
