/*
 * Prints a set of lists block by block and keeps the page breaks consistent between sizing and
 * printing. DimensionnerBloc gives the space and flags for the current list, then ImprimerBloc
 * measures the heading, one row, the extras and the reserve before it prints through the virtual
 * hooks. When that minimum does not fit below earlier content, pageAFermer_ carries the refusal
 * back to the next sizing, which asks for a new page. ImprimerEntete takes its lines and title off
 * the top of the space, and NomDocument relies on the pages that ImprimerBloc marked.
 */
#include "printing/listes/ImprimableListe.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "printing/CibleImprimante.h"
#include "printing/DessinImp.h"
#include "printing/rules/Unites.h"

namespace vt {

namespace {

// The painter's font, put back whatever happens.
class TPoliceGardee {
 public:
  // Font and brush are copied on entry. The pen is not kept, so code that draws under this guard
  // sets its own.
  explicit TPoliceGardee(QPainter& p) : p_(p), police_(p.font()), pinceau_(p.brush()) {}
  ~TPoliceGardee() {
    p_.setFont(police_);
    p_.setBrush(pinceau_);
  }

 private:
  QPainter& p_;
  QFont police_;
  QBrush pinceau_;
};

}  // namespace

TOptionsImprimableListe::TOptionsImprimableListe() {
  Titre.clear();
  RenduTitre.MargeTitre = TMargeVerticale(0.5L);
}

// The keys have to stay identical to those written by Sauver, or a saved choice would not be read
// back.
void TOptionsImprimableListe::Charger(const TProprietes& p) {
  TOptionsImprimable::Charger(p);
  if (p.Existe("TitrePage.Titre")) Titre = p.LireString("TitrePage.Titre", Titre);
  if (p.Existe("TitrePage.AvecTitre")) AvecTitre = p.LireBoolean("TitrePage.AvecTitre", AvecTitre);
  if (p.Existe("AutoriserSautPageAnticipe"))
    AutoriserSautPageAnticipe = p.LireBoolean("AutoriserSautPageAnticipe", AutoriserSautPageAnticipe);
}

void TOptionsImprimableListe::Sauver(TProprietes& p) const {
  TOptionsImprimable::Sauver(p);
  p.DefinirValeur("TitrePage.Titre", ValeurPropDepuisString(Titre));
  p.DefinirValeur("TitrePage.AvecTitre", ValeurPropDepuisBoolean(AvecTitre));
  p.DefinirValeur("AutoriserSautPageAnticipe", ValeurPropDepuisBoolean(AutoriserSautPageAnticipe));
}

// The parameter type matters: OptionsListe casts the stored options to TOptionsImprimableListe
// without checking.
TImprimableListe::TImprimableListe(TRapport& rapport, std::unique_ptr<TOptionsImprimableListe> options)
    : TImprimable(rapport) {
  FixerOptions(std::move(options));
}

// The cast gives null for another kind of target and for no target at all, and both then count as
// colour.
bool TImprimableListe::EnNoirEtBlanc() const {
  const auto* imprimante = dynamic_cast<const TCibleRapportImprimante*>(Rapport().Cible());
  return imprimante && imprimante->OptionsImprimante().NoirEtBlanc;
}

bool TImprimableListe::UnDocumentParRessource() const {
  return Rapport().Cible() && Rapport().Cible()->Options().UnDocumentParRessource;
}

// The sums are made in 64 bits so that a large height cannot overflow. With a block from 0 to
// 1000, a reserve of 50 and 900 used, a height of 50 fits (950 >= 950) and 51 does not.
bool TImprimableListe::Tient(const TBlocImpression& bloc, int32_t hauteur) {
  return int64_t(bloc.Rect().Bas) - bloc.HauteurReservee >=
         int64_t(hauteur) + bloc.Rect().Haut + bloc.HauteurUtilisee;
}

// All four margins follow from the font height, the horizontal ones too. A font 50 pixels high at
// 300 dpi is about 0.423 cm, so a factor of 0.2 gives margins of about 0.085 cm.
void TImprimableListe::AjusterMargesCellules(int32_t taillePoints) {
  const TConvertisseurUnitesImp& c = ConvertisseurRequis();
  // One unit is 2.54 / dpi cm: the font height back in centimetres.
  const long double cm = static_cast<long double>(c.PointsVersPixels(taillePoints)) * 2.54L / c.DpiY();
  TOptionsImprimableListe& o = OptionsListe();
  o.MargesCellule = TMarges(cm * o.FacteurMargeHorizontale, cm * o.FacteurMargeVerticale,
                            cm * o.FacteurMargeHorizontale, cm * o.FacteurMargeVerticale);
}

// Font names set earlier on the title, comment, header and footer are overwritten by the main
// font's name. The title is 3 larger than the main size, 12 for a main size of 9, while the report
// header keeps its own size.
void TImprimableListe::AdapterPolices() {
  TOptionsImprimableListe& o = OptionsListe();
  o.RenduTitre.Police.Nom = o.Police.Nom;
  o.RenduTitre.Police.TailleSouhaitee = o.Police.TailleSouhaitee + 3;
  o.PoliceCommentaire.Nom = o.Police.Nom;
  o.PoliceCommentaire.TailleSouhaitee = o.Police.TailleSouhaitee;
  TOptionsRapport& r = Rapport().Options();
  r.PoliceEntete.Nom = o.Police.Nom;
  r.PolicePied.Nom = o.Police.Nom;
  r.PolicePied.TailleSouhaitee = o.Police.TailleSouhaitee;
  AjusterMargesCellules(o.Police.TailleSouhaitee);
}

void TImprimableListe::Debuter() {
  Rapport().DebuterProgression(0);
  // A previous run may have stopped with a page change still pending.
  pageAFermer_ = false;
  Sources.Debuter();
}

void TImprimableListe::PreparerColonnes(TBlocImpression&) {
  if (TListe* liste = ListeCourante()) liste->Colonnes().Vider();
}

// Gives 0 once the list has ended, so the room test then asks for no row at all.
int32_t TImprimableListe::HauteurLigneListe(TBlocImpression&) {
  const TListe* liste = ListeCourante();
  return liste && !liste->EstTerminee() ? Options().HauteurLigne() : 0;
}

void TImprimableListe::DimensionnerBloc(bool debutPage, bool, QSize& taille, uint32_t& drapeaux) {
  const TListe* liste = ListeCourante();
  if (!liste || liste->EstTerminee()) {
    drapeaux = kBlocSauter;
    return;
  }
  drapeaux = liste->Drapeaux;
  // The page has just begun, so the list's request for a new one is already met.
  if (debutPage) drapeaux &= ~uint32_t(kListeNouvellePageSuivante);
  const QRect zone = Rapport().Zone();
  taille = QSize(zone.width(), zone.height());
  if (debutPage) {
    // The new page is the one a refused block was waiting for, so the request ends here and the
    // block gets the whole zone.
    pageAFermer_ = false;
    return;
  }
  // The last attempt found too little room on this page. The size stays that of the whole zone,
  // since the block will start a page.
  if (pageAFermer_) {
    drapeaux |= kBlocNouvellePage;
    return;
  }
  if (drapeaux & kListePagesPropres) return;
  // What the page already holds, gutters included, is taken off: 300 used in a zone of 1000 leaves
  // 700. When nothing is used, or nothing would be left, the flags are replaced by the full-height
  // one and the list's own are dropped.
  const int32_t deja = Rapport().GouttieresEnPixels(&Options().Gouttieres).height() + Rapport().HauteurUtiliseePage();
  if (deja > 0 && deja < taille.height())
    taille.setHeight(taille.height() - deja);
  else
    drapeaux = kBlocHauteurEntiere;
}

bool TImprimableListe::ImprimerBloc(TBlocImpression& bloc, bool debutPage) {
  QPainter& p = PeintreDuBloc(bloc);
  TPoliceGardee garde(p);
  TListe* liste = ListeCourante();
  if (!liste || liste->EstTerminee()) return false;
  try {
    // Tient reads both values, so they are cleared before anything is measured.
    bloc.HauteurReservee = 0;
    bloc.HauteurUtilisee = 0;
    TDessinImp::RemplirRectangle(p, bloc.Rect(), 0xFFFFFF);
    AppliquerPolice(bloc);
    AjusterHauteurLigne(bloc, 1);
    bloc.FixerColonnes(&liste->Colonnes());
    PreparerColonnes(bloc);
    // The block's own reserve is still 0 here, which is why the test below adds this height
    // itself.
    const int32_t reserve = HauteurReserve(bloc, debutPage);
    const int32_t h =
        HauteurEnteteListe(bloc, debutPage) + HauteurLigneListe(bloc) + HauteurSupplementaire(bloc, debutPage);
    if (!Tient(bloc, h + reserve)) {
      // A new page would offer no more room than this one, so asking for it would repeat without
      // end.
      if (debutPage) throw EExceptionImpressionImpossibleEspace(ImprimableListe_RS_ReduisezPolice.Texte());
      // Not even the heading and a row below what the page holds: the list
      // starts again on a new page.
      pageAFermer_ = true;
      return false;
    }
    // From here on Tient leaves the reserve out, and rows that use it to stop do so above that
    // zone.
    bloc.HauteurReservee = reserve;
    ImprimerEnteteListe(bloc, debutPage);
    const bool imprime = ImprimerLignes(bloc, debutPage);
    ApresLignes(bloc, debutPage);
    if (reserve > 0) {
      // The reserve is opened only after the rows, so they cannot run into it.
      bloc.PasserZoneReservee();
      ImprimerReserve(bloc);
    }
    // NomDocument finds the list of a page through this mark; a page where no row was printed gets
    // none.
    if (imprime) Sources.MarquerPage(Rapport().NombrePages());
    Rapport().AvancerProgression(1);
    return imprime;
  } catch (const EExceptionImpressionErreur&) {
    // The failing page is skipped, the run goes on.
    if (liste->EstTerminee())
      liste->Interrompue = true;
    else
      liste->PageSuivante();
    // The list was moved on or marked as interrupted first; otherwise the next call would meet the
    // same failure again.
    return false;
  }
}

void TImprimableListe::ImprimerEntete(TBlocImpression& bloc, QPoint& origine, QSize& taille) {
  QPainter& p = PeintreDuBloc(bloc);
  TPoliceGardee garde(p);
  bloc.HauteurUtilisee = 0;
  bool imprime = false;
  if (!LignesEntete.empty()) {
    AppliquerPolice(bloc);
    AjusterHauteurLigne(bloc, 1);
    for (const std::string& ligne : LignesEntete) {
      const TRectImp r = bloc.RectLignes(bloc.NombreLignes(), 1);
      TDessinImp::EcrireTexte(p, r, ".", true, kAlignCentre, kAlignGauche, QString::fromStdString(ligne));
      bloc.AvancerLignes(1, true);
    }
    // At least one pixel separates the lines from the title, even with a spacing of zero.
    bloc.HauteurUtilisee += std::max(Options().EspaceCommentaire.EnPixels(1), 1);
    imprime = true;
  }
  if (ImprimerTitrePage(bloc)) imprime = true;
  if (imprime) bloc.HauteurUtilisee += Options().RenduTitre.MargeTitre.EnPixels(1);
  // Capped at the height available, so the remaining height cannot turn negative. With 80 used, an
  // origin of 100 moves to 180 and a height of 1000 becomes 920.
  const int32_t utilise = std::min(bloc.HauteurUtilisee, taille.height());
  origine.setY(origine.y() + utilise);
  taille.setHeight(taille.height() - utilise);
}

// Leaves its font and pen on the painter; the guard in ImprimerEntete puts the font back.
bool TImprimableListe::ImprimerTitrePage(TBlocImpression& bloc) {
  const TOptionsImprimableListe& o = OptionsListe();
  if (!o.AvecTitre) return false;
  QPainter& p = PeintreDuBloc(bloc);
  const TPoliceImpression& police = o.RenduTitre.Police;
  // Indices 1 and 3 are the top and bottom margins, so the line holds the font with its vertical
  // margins.
  bloc.FixerHauteurLigne(police.TailleSouhaiteePixels() + o.MargesCellule.EnPixels(1) + o.MargesCellule.EnPixels(3));
  QFont f(QString::fromStdString(police.Nom.empty() ? o.Police.Nom : police.Nom));
  // Qt accepts only pixel sizes above zero.
  f.setPixelSize(std::max(police.TailleSouhaiteePixels(), 1));
  f.setBold(o.RenduTitre.Gras);
  p.setFont(f);
  p.setPen(Qt::black);
  EcrireTexteLimite(p, bloc.RectLignes(bloc.NombreLignes(), 1), ".", true, kAlignCentre, o.RenduTitre.Alignement,
                    police.TailleMinPixels(), QString::fromStdString(o.Titre));
  bloc.AvancerLignes(1, true);
  ApresTitrePage(bloc);
  return true;
}

// The result says whether a document starts on this page: true for the first page, or when the
// page before has no list or a list of another document. The name is filled in even when the same
// document continues; it is empty only if the page has no list or the list has no name.
bool TImprimableListe::NomDocument(int32_t page, std::string& nom) {
  nom.clear();
  const TListe* liste = Sources.ListeDeLaPage(page);
  if (!liste) return false;
  nom = liste->Nom();
  const TListe* precedente = page > 1 ? Sources.ListeDeLaPage(page - 1) : nullptr;
  return !(precedente && precedente->MemeDocument(*liste));
}

}  // namespace vt
