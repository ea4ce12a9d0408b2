/*
 * Sets up and paints the timetable grids on top of the arithmetic in GeometrieZoom. The grid
 * object holds its kind and its day limits, and its drawing methods turn a cell into segments that
 * one helper paints. Free functions build the day and hour titles; the hour titles are filled
 * together with a parallel vector that says which label each row title stands for. Label editing
 * uses such an entry to read, check, save and read again a label. Labels and editing means come in
 * as callbacks, with ready-made sets for the open base and the program's own dialogs.
 */
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/grid/zoom/LibellesHorairesBase.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <bit>

#include "base/parametres/ParametresDemiPension.h"
#include "base/temps/Grille.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "services/traitements/TraitementsVT_Parametres.h"
#include "ui/toolkit/forms/ControleHeure.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

VT_TEXTE(EcrEtatHoraireNonValide, "L'horaire saisi n'est pas valide.")

TGrilleBlendControl::TGrilleBlendControl(QWidget* parent) : QWidget(parent) {
  // The layer shows what lies under it; clicks reach the cells.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt then paints no background of its own before paintEvent, so only the translucent fill covers
  // the widgets below.
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void TGrilleBlendControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QColor c = couleur_;
  // An alpha of 141 out of 255 lets a little under half of what lies below show through.
  c.setAlpha(alpha_);
  p.fillRect(rect(), c);
}

TCustomGrilleZoom::TCustomGrilleZoom(QWidget* parent) : TQLCustomGrille(parent) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(9);
  setFont(police);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, VersQColor(clWindowText));
  setPalette(palette);
  SetLinesColor(Qt::black);
  SetCell3D(false);
  SetLinesColorCadre(Qt::black);
  SetForceLinesColor(true);
}

// The arguments are checked before the first setter, so a refused call leaves the grid as it was.
bool TCustomGrilleZoom::InitialiserGrille(int32_t lignes, TypeEnsembleJours jours, int32_t placesParHeure) {
  // Without places there is no cell to draw, and the per-hour rule divides by it.
  if (placesParHeure < 1 || lignes < 0) return false;
  SetRowCount(lignes);
  SetColCount(TJourVT::NombreJours(jours));
  // The visible counts are kept at 1 or more even when the grid has no line or no day.
  SetVisibleRow(std::max(lignes, 1));
  SetVisibleCol(std::max(ColCount(), 1));
  SetCellulesParLigne(placesParHeure);
  return true;
}

void TCustomGrilleZoom::AjusterTaillesMinimales(uint8_t mode, int32_t placesParHeure) {
  // The current minimums are the starting values because mode 1 changes only the row height; the
  // column width is then written back unchanged.
  int32_t col = MinColWidth(), row = MinRowHeight();
  if (!TaillesMinimales(mode, genre_, placesParHeure, Orientation(), col, row)) return;
  SetMinColWidth(col);
  SetMinRowHeight(row);
}

namespace {

void Tracer(QPainter& p, const std::vector<TTrait>& traits) {
  if (traits.empty()) return;
  // The painter belongs to the caller, so its pen is put back once the segments are drawn.
  const QPen ancien = p.pen();
  for (const TTrait& t : traits) {
    QPen pen(VersQColor(t.couleur));
    pen.setWidth(t.epaisseur);
    p.setPen(pen);
    p.drawLine(t.de.x, t.de.y, t.a.x, t.a.y);
  }
  p.setPen(ancien);
}

// QRect::right() and bottom() name the last pixel inside, while TRect holds the first one past it:
// a QRect at 0 with width 20 has right() 19 and becomes 20 here.
TRect VersTRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

// The kind mask in limites_.genresDemiPension is not consulted here nor in TraitsDemiPension,
// which look only at the slot.
void TCustomGrilleZoom::DessinerDemiPension(QPainter& p, int32_t place, const QRect& cellule) {
  Tracer(p, TraitsDemiPension(limites_, place, VersTRect(cellule), Orientation(), Cell3D()));
}

void TCustomGrilleZoom::DessinerDemiJournee(QPainter& p, int32_t place, const QRect& cellule) {
  Tracer(p, TraitsDemiJournee(limites_, place, VersTRect(cellule), Orientation()));
}

void TCustomGrilleZoom::DessinerPauses(QPainter& p, int32_t place, const QRect& cellule) {
  Tracer(p, TraitsPauses(limites_, place, VersTRect(cellule), Orientation(), Cell3D()));
}

QString TitreJour(int32_t jour, uint64_t semaines, const QString& format, TDateTime premiereDate) {
  // Several weeks have no single date, so the weekday's name is used. With one week the lowest set
  // bit is its number: a set of 8 has only bit 3 and dates week 3.
  const int32_t nombre = std::popcount(semaines);
  if (nombre > 1) return QString::fromStdString(TJourVT::NomJour(jour, true, false, true));
  // A week set holds week n at bit n; no week (or the unused bit 0) dates week 1.
  const int32_t semaine = std::max(1, nombre == 0 ? 1 : std::countr_zero(semaines));
  const TDateTime date = TJourVT::DateJourSemaine(jour, semaine, premiereDate);
  // TDateTime counts days from 30 December 1899; the cast drops the time of day. Day and month
  // names come out in French whatever the system locale is.
  const QDate d = QDate(1899, 12, 30).addDays(static_cast<qint64>(date));
  return QLocale(QLocale::French).toString(d, format);
}

QStringList RemplirTitresJours(uint64_t semaines, const QString& format, TypeEnsembleJours jours,
                               const TJoursOuvres& ouvres, TDateTime premiereDate) {
  QStringList titres;
  // Bit j of the set stands for weekday j, from 1 to 7; a day needs both its bit and a working day
  // to get a title.
  for (int32_t j = 1; j <= 7; ++j)
    if (((jours >> j) & 1) && ouvres.EstJourOuvre(j)) titres << TitreJour(j, semaines, format, premiereDate);
  return titres;
}

QStringList RemplirTitresPlaces(int32_t n, uint64_t semaines, const QString& format, const TJoursOuvres& ouvres,
                                int32_t premierJourAffiche, int32_t placesParJour, TDateTime premiereDate) {
  QStringList titres;
  if (placesParJour < 1) return titres;
  for (int32_t i = 0; i < n; ++i) {
    // With 20 places per day the titles fall on places 10 and 30, and the other places get an
    // empty string so that title and column indexes stay aligned. Place 30 is in day 30 / 20 = 1,
    // counted on from the first day shown.
    if (i % placesParJour == placesParJour / 2)
      titres << TitreJour(ouvres.JourDIndice(i / placesParJour + premierJourAffiche - 1), semaines, format,
                          premiereDate);
    else
      titres << QString();
  }
  return titres;
}

// The callbacks keep a reference to the parameters, not a copy, so the parameters must outlive the
// returned labels.
TLibellesHoraires LibellesDe(const TParametresLibelleHeure& p) {
  return {[&p](TypePositionPlage pos, uint32_t place) { return p.LireLibelle(pos, place); },
          [&p](TypePositionPlage pos, uint32_t place) { return p.EstVisibleEcran(pos, place); }};
}

TLibellesHoraires LibellesHorairesBase() {
  // These labels refer to the open base's own parameters: fetch them again after a change of base
  // rather than keeping them.
  if (const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(BaseCourante())) return LibellesDe(*libelles);
  return {[](TypePositionPlage, uint32_t) { return std::string(); }, [](TypePositionPlage, uint32_t) { return false; }};
}

QStringList RemplirTitresHeures(int32_t n, const TLibellesHoraires& l,
                                std::vector<std::optional<TInfosLibelleHoraire>>& infos) {
  QStringList titres;
  // infos is rebuilt in step with the titles, one entry per title; an empty entry marks a title
  // that carries no label.
  infos.clear();
  for (int32_t i = 0; i < n; ++i) {
    if (l.visibleEcran(H_Debut, i)) {
      titres << QString::fromStdString(l.lire(H_Debut, i));
      infos.push_back(TInfosLibelleHoraire{H_Debut, i});
    } else {
      titres << QString();
      infos.push_back(std::nullopt);
    }
  }
  // The last line is both the end of place n - 1 and the start of place n, so either being visible
  // shows it, but the text is the end label. With n at 0 the result is one empty title.
  if (n > 0 && (l.visibleEcran(H_Fin, n - 1) || l.visibleEcran(H_Debut, n))) {
    titres << QString::fromStdString(l.lire(H_Fin, n - 1));
    infos.push_back(TInfosLibelleHoraire{H_Fin, n - 1});
  } else {
    titres << QString();
    infos.push_back(std::nullopt);
  }
  return titres;
}

void DonnerTitresHeures(TCustomGrilleZoom& g, int32_t n, const TLibellesHoraires& l) {
  // A start label names the line above its place, the end label the last
  // line: set on the rows themselves, "08h00" stood on the 09h00 line.
  g.SetVertCadreAdjust(caBarre);
  // The first label stands half over the column titles and the end label
  // below the last line: the row titles run beside the column titles, and
  // the grid keeps room under its cells, or both are cut in half.
  g.SetCadrePrioritaire(ssVertical);
  // The margin is only ever raised: a grid that already keeps more than 10 retains it.
  g.SetMargeBasse(std::max(g.MargeBasse(), 10));
  g.SetTitreLignes(RemplirTitresHeures(n, l, g.InfosHoraires));
}

void InitialiserTitresGrilleJours(TCustomGrilleZoom& g, uint64_t semaines, int32_t n, TypeEnsembleJours jours,
                                  const TJoursOuvres& ouvres, TDateTime premiereDate, const TLibellesHoraires& l) {
  g.SetTitreColonnes(RemplirTitresJours(semaines, QStringLiteral("ddd dd MMMM"), jours, ouvres, premiereDate));
  DonnerTitresHeures(g, n, l);
}

void InitialiserGrilleJours(TCustomGrilleZoom& g, uint64_t semaines, int32_t n, TypeEnsembleJours jours,
                            int32_t placesParHeure, const TJoursOuvres& ouvres, TDateTime premiereDate,
                            const TLibellesHoraires& l) {
  // Returns before any setter, so an unusable density leaves counts, colours and titles unchanged.
  if (placesParHeure < 1) return;
  g.SetRowCount(n);
  g.SetColCount(TJourVT::NombreJours(jours));
  g.SetVisibleRow(std::max(n, 1));
  g.SetVisibleCol(std::max(g.ColCount(), 1));
  g.SetCellulesParLigne(placesParHeure);
  // Orientation 2, time down the rows, is requested only when both counts are equal; otherwise no
  // orientation is set here.
  if (g.CellulesParLigne() == g.CellulesParColonne()) g.SetOrientation(2);
  g.SetLinesColor(Qt::black);
  g.SetLinesColorCadre(Qt::black);
  g.SetForceLinesColor(true);
  g.SetTitreLignesTransparent(true);
  g.SetTitreColonnesTransparent(false);
  InitialiserTitresGrilleJours(g, semaines, n, jours, ouvres, premiereDate, l);
}

TSaisieHoraire SaisieHoraireParDefaut() {
  TSaisieHoraire m;
  m.saisir = [](QWidget* w, const QRect& r, QString& texte) { return SaisirTexteDansListe(w, r, texte, 5); };
  m.enregistrer = [](TypePositionPlage p, uint32_t place, const std::string& h) {
    return ModifierHoraireLibelleHeure(p, place, h);
  };
  m.refuser = [](const QString& message) {
    AfficherBoiteDeDialogue(true, message.toStdString(), {}, false, 0, 0, 0, nullptr, BD_OK, 0);
  };
  return m;
}

TLimitesJournee LimitesJourneeBase() {
  TLimitesJournee l;
  TNetBase* base = BaseCourante();
  const TParametresDemiPension* dp = base ? ParametresDemiPensionDe(base) : nullptr;
  // Without a base or its parameters the structure's own defaults are returned.
  if (!dp) return l;
  l.placesParJour = int32_t(PlacesParJour());
  l.placeDemiJournee = int32_t(dp->PlaceDemiJournee);
  // When the lunch break is off, its bounds stay 0 and the kind mask stays 0xFF.
  if (dp->Activation) {
    l.debutDemiPension = int32_t(dp->Debut);
    l.finDemiPension = int32_t(dp->Fin);
    // The default mask has all bits set, so it is cleared before the bits are gathered; kind 4,
    // for instance, adds 0x10.
    l.genresDemiPension = 0;
    for (uint8_t g = 0; g < 6; ++g)
      if (dp->GenresRessources.Contient(TypeGenreRessource(g))) l.genresDemiPension |= uint8_t(1u << g);
  }
  for (TypePause n = 1; n <= NombrePauses; ++n)
    if (dp->PauseActive(n) && dp->PausePlace(n) != 255) l.pauses.push_back(dp->PausePlace(n));
  return l;
}

TSeparateurGrille SeparateurJourGrille(const TCustomGrille& g, TDirectionStyle d, TCoordonneeGrille c,
                                       int32_t placesParJour) {
  return SeparateurJour(d, g.Orientation(), c, placesParJour);
}

bool SaisirLibelleHoraire(QWidget* sender, QRect rect, const TInfosLibelleHoraire& infos,
                          const TLibellesHoraires& libelles, const TSaisieHoraire& moyens, QString& libelle) {
  // Cleared first, so a cancelled or refused entry hands back an empty label.
  libelle.clear();
  QString texte = QString::fromStdString(libelles.lire(infos.Position, infos.Place));
  // A title lower than the entry's text is opened a little taller.
  if (rect.height() < 12) {
    // The growth is shared between top and bottom: a height of 8 gives d = 2 and a height of 12.
    // The rectangle is a copy, so the caller's is untouched.
    const int32_t d = (12 - rect.height()) / 2;
    rect.adjust(0, -d, 0, d);
  }
  // A missing entry callback counts as a cancelled entry.
  if (!moyens.saisir || !moyens.saisir(sender, rect, texte)) return false;
  // Where the system writes times with a colon, the first one typed becomes the \"h\" of the
  // labels before the check: \"08:30\" becomes \"08h30\".
  const QString separateur = QLocale::system().timeFormat(QLocale::ShortFormat).contains(':') ? ":" : "";
  if (!separateur.isEmpty()) {
    const int32_t i = texte.indexOf(separateur);
    if (i >= 0) texte.replace(i, 1, QStringLiteral("h"));
  }
  std::string heure = texte.toStdString();
  if (!HeureValide(heure)) {
    if (moyens.refuser) moyens.refuser(QString::fromStdString(EcrEtatHoraireNonValide.Texte()));
    return false;
  }
  // A failed save leaves the label as the service left it: the title still
  // shows what is stored.
  if (moyens.enregistrer) moyens.enregistrer(infos.Position, static_cast<uint32_t>(infos.Place), heure);
  // The label is read back instead of reusing the typed text, and true is returned whatever the
  // save answered.
  libelle = QString::fromStdString(libelles.lire(infos.Position, infos.Place));
  return true;
}

}  // namespace vt
