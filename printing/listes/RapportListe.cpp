/*
 * Runs a list report towards the printer, a PDF or an e-mail, and loads and saves its settings.
 * LierImprimanteListe comes first: it creates the outputs the user's rights allow and ties the
 * panel to the report. Executer then takes the output chosen on the panel, applies the margins and
 * either delivers the pages or shows them in the preview. TRapportOldListeVT adds a measuring pass
 * before the run, which finds how many lines fit on a page. Margins changed for a run are put back
 * afterwards, and the generated pages are released even when it fails.
 */
#include "printing/listes/RapportListe.h"

#include <QApplication>

#include "base/users/DroitsFonctionnels.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/Unites.h"
#include "ui/toolkit/forms/FichePatience.h"

namespace vt {

namespace {
// Null stands both for a missing key and for one holding another kind of value, so callers treat
// the two alike as absent.
const TProprietes* SousEnsemble(const TProprietes& p, const std::string& nom) {
  TypeValeurProp v;
  return p.Chercher(nom, v) && v.genre == tvProprietes ? v.proprietes : nullptr;
}
}  // namespace

// The rights are read once, here, and kept for the life of the report. The vt:: prefix is needed
// because the member DroitImpression would otherwise hide the function of the same name.
TRapportListeVT::TRapportListeVT()
    : DroitImpression(vt::DroitImpression()), DroitPDF(DroitGenerationPDF()), DroitEnvoiEmail(DroitEnvoiMails()) {
  Options().AvecPied = false;
  Options().Pied.clear();
  Options().Orientation = 0;
}

// The progress window and the current output are detached while the objects behind them still
// exist.
TRapportListeVT::~TRapportListeVT() {
  MasquerPatience();
  FixerCible(nullptr, kCibleAucune);
}

void TRapportListeVT::LierImprimanteListe(TQLSkinImprimanteListe* panneau, std::unique_ptr<TCibleRapport> cibleEmail) {
  Panneau = panneau;
  // The current output may be one of those about to be emptied, so it is let go first.
  FixerCible(nullptr, kCibleAucune);
  cibles_.Vider();
  permises_ = {};
  // E-mail needs both a supplied output and the right. It also brings in the printer output, even
  // for a user without the printing right.
  const bool email = cibleEmail && DroitEnvoiEmail;
  if (DroitImpression || email) {
    cibles_.FixerCible(std::make_unique<TCibleRapportImprimanteVT>(*this), kCibleImprimante);
    permises_.imprimante = true;
  }
  if (DroitPDF) {
    cibles_.FixerCible(std::make_unique<TCibleRapportPDFVT>(*this), kCiblePDF);
    permises_.pdf = true;
  }
  if (email) {
    cibles_.FixerCible(std::move(cibleEmail), kCibleMail);
    permises_.email = true;
  }
  // The panel is bound once the outputs and permissions are settled. The orientation comes last
  // because it also sets the picture sizes of the PDF and e-mail outputs.
  if (Panneau) Panneau->FixerRapport(this);
  FixerPortrait(true);
}

void TRapportListeVT::FixerPortrait(bool portrait) {
  Options().Orientation = portrait ? 0 : 1;
  for (uint8_t g : {kCiblePDF, kCibleMail}) {
    auto* image = dynamic_cast<TOptionsCibleImage*>(CibleDuGenre(g) ? &CibleDuGenre(g)->Options() : nullptr);
    if (!image) continue;
    TRenduImage& r = image->RenduImage;
    // Both sides are read before either is written. A picture of 800 by 600 becomes 600 wide and
    // 800 high in portrait, and 800 by 600 in landscape; repeating the call changes nothing.
    const int32_t petit = std::min(r.LargeurPerso, r.HauteurPerso), grand = std::max(r.LargeurPerso, r.HauteurPerso);
    r.FixerLargeur(portrait ? petit : grand);
    r.FixerHauteur(portrait ? grand : petit);
  }
}

// Looks only at the first printable, and answers null when there is none or it is not a list;
// callers have to test for it.
TImprimableListe* TRapportListeVT::ImprimableListe() const {
  return NombreImprimables() > 0 ? dynamic_cast<TImprimableListe*>(Imprimable(0)) : nullptr;
}

TOptionsImprimableListe* TRapportListeVT::OptionsListe() const {
  TImprimableListe* l = ImprimableListe();
  return l ? &l->OptionsListe() : nullptr;
}

void TRapportListeVT::AfficherPatience(int) {
  MasquerPatience();
  patience_ = CreerPatienceSkinnee(SupImpTraitementEnCours.Texte(), QLPOAvecInterruption);
  FixerProgression(patience_.get());
  patience_->Afficher();
}

void TRapportListeVT::MasquerPatience() {
  if (!patience_) return;
  // Unhooked from the report before it is released, so that the report does not keep a pointer to
  // a destroyed window.
  FixerProgression(nullptr);
  patience_->Masquer();
  patience_ = IPtr<IProgression>();
}

bool TRapportListeVT::Apercu() {
  TFicheApercuImp apercu(QApplication::activeWindow());
  apercu.FixerRapport(*this);
  apercu.CibleCourante = CibleCourante();
  // The dialog that Executer skips for a preview is handed over here, for the preview to use
  // before its own output.
  apercu.FicheAvantSortie = FicheAvantImpression;
  if (AvantApercu) AvantApercu(apercu);
  const bool imprime = apercu.exec() == QDialog::Accepted;
  if (Panneau && CibleCourante() == kCibleImprimante) Panneau->ActualiserCopies();
  return imprime;
}

bool TRapportListeVT::ExecuterAvecPatience(bool apercu, const std::function<void()>& preparer) {
  // The destructor closes the waiting window on every way out, including a refused dialog or an
  // exception from preparer or from the run.
  struct Fin {
    TRapportListeVT& r;
    ~Fin() { r.MasquerPatience(); }
  } fin{*this};
  AfficherPatience(3);
  preparer();
  return Executer(apercu);
}

bool TRapportListeVT::Executer(bool apercu) {
  const uint8_t genre = CibleAutorisee(Panneau ? Panneau->CibleChoisie() : kCibleImprimante);
  TCibleRapport* cible = CibleDuGenre(genre);
  // Never a run without an output the user may use.
  if (!cible) throw EExceptionImpressionAnnoncee(SupImpAucuneSortieAutorisee.Texte());
  // Any answer other than 1 cancels the run before the output or the margins have been touched.
  if (!apercu && FicheAvantImpression && FicheAvantImpression->exec() != 1) return false;
  FixerCible(cible, genre);
  // Holds the user's margins and puts them back on return or exception, so the fixed list margins
  // last only for this run.
  struct Restauration {
    TRapportListeVT& r;
    TMarges marges;
    ~Restauration() { r.Options().Marges = marges; }
  } restauration{*this, Options().Marges};
  if (MargesFixes) Options().Marges = MargesListe;
  // The printable adapts its fonts when it starts, on the run's converter.
  if (TImprimableListe* l = ImprimableListe())
    if (Options().Titre.empty()) Options().Titre = l->OptionsListe().Titre;
  try {
    if (!apercu) {
      const bool livre = TRapport::Executer();
      Liberer();
      return livre;
    }
    Generer();
    // Only hidden, so that it does not cover the preview; MasquerPatience releases it later. The
    // pages stay in memory until the preview closes.
    if (patience_) patience_->Masquer();
    const bool imprime = Apercu();
    Liberer();
    return imprime;
  } catch (...) {
    Liberer();
    throw;
  }
}

bool TRapportListeVT::ChargerAnciennesOptions(const TProprietes& ancien) {
  try {
    // Two old flags become one choice: selection gives 0, extraction alone gives 1, neither gives
    // 2. If both are set, selection wins.
    const int choix = ancien.LireBoolean("Ressource.Selection", false)    ? 0
                      : ancien.LireBoolean("Ressource.Extraction", false) ? 1
                                                                          : 2;
    if (Panneau) {
      Panneau->FixerChoixDonnees(choix);
      Panneau->ChoisirCible(CibleAutorisee(uint8_t(ancien.LireInteger("CibleImpression", 1))));
    }
    if (const TProprietes* rapport = SousEnsemble(ancien, "OptionsReport")) {
      Options().Charger(*rapport);
      // A missing key leaves the current value in place, since that value is passed as the
      // default. The footer text differs: missing or empty, it clears the footer.
      Options().AvecPied = rapport->LireBoolean("AvecPied", Options().AvecPied);
      const std::string pied = rapport->LireString("TextePied", "");
      Options().Pied = pied.empty() ? std::vector<std::string>{} : std::vector<std::string>{pied};
      if (TOptionsImprimableListe* o = OptionsListe()) {
        o->AvecTitre = rapport->LireBoolean("AvecEntete", o->AvecTitre);
        o->Titre = rapport->LireString("TexteEntete", o->Titre);
        o->Police.TailleSouhaitee = rapport->LireInteger("Police.TailleSouhaitee", o->Police.TailleSouhaitee);
        o->Police.TailleMin = rapport->LireInteger("Police.TailleMin", o->Police.TailleMin);
        o->Police.Nom = rapport->LireString("Police.Nom", o->Police.Nom);
      }
      for (const auto& [g, cle] : {std::pair{kCibleImprimante, "CibleImprimante"}, std::pair{kCiblePDF, "CiblePDF"},
                                   std::pair{kCibleMail, "CibleEmail"}})
        if (TCibleRapport* c = CibleDuGenre(g))
          if (const TProprietes* s = SousEnsemble(*rapport, cle)) c->ChargerOptions(*s);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TRapportListeVT::ChargerOptions(const TProprietes& p) {
  // Starts from an output the user may use, so that a failed or incomplete load still leaves a
  // valid choice on the panel.
  if (Panneau) Panneau->ChoisirCible(CibleAutorisee(kCibleImprimante));
  bool trouve = false;
  // The presence of this key marks settings in the older layout, which are converted by
  // ChargerAnciennesOptions; otherwise the keys written by SauverOptions are read.
  if (const TProprietes* ancien = SousEnsemble(p, "OptionsTQLSkinImprimante")) {
    trouve = ChargerAnciennesOptions(*ancien);
  } else {
    try {
      TRapport::ChargerOptions(p);
      TypeValeurProp v;
      p.LireValeur("OptionsInterface.ChoixDonnees", v);
      if (Panneau) Panneau->FixerChoixDonnees(int(v.entier));
      p.LireValeur("OptionsInterface.CibleImpression", v);
      if (Panneau) Panneau->ChoisirCible(CibleAutorisee(uint8_t(v.entier)));
      if (const TProprietes* cibles = SousEnsemble(p, "OptionsCibles")) cibles_.ChargerOptions(*cibles);
      trouve = true;
    } catch (const EExceptionProprieteTypeMismatch&) {
      trouve = false;
    } catch (const std::exception&) {
      trouve = false;
    }
  }
  // Done after a failure as well, because part of the options may already have changed and the
  // panel must show what the report now holds.
  if (Panneau) Panneau->LireOptions();
  return trouve;
}

bool TRapportListeVT::SauverOptions(TProprietes& p) {
  if (!TRapport::SauverOptions(p)) return false;
  auto* interface = new TProprietes();
  p.DefinirValeur("OptionsInterface", ValeurPropDepuisProprietes(interface));
  TypeValeurProp v;
  v.genre = tvInteger;
  // Without a panel, the choice is saved as 0 and the output as the printer, or what
  // CibleAutorisee gives in its place.
  v.entier = Panneau ? Panneau->ChoixDonnees() : 0;
  interface->DefinirValeur("ChoixDonnees", v);
  v.entier = Panneau ? Panneau->CibleChoisie() : CibleAutorisee(kCibleImprimante);
  interface->DefinirValeur("CibleImpression", v);
  auto* cibles = new TProprietes();
  p.DefinirValeur("OptionsCibles", ValeurPropDepuisProprietes(cibles));
  cibles_.SauverOptions(*cibles);
  return true;
}

TImprimableOldListe* TRapportOldListeVT::ListeOld() const {
  return NombreImprimables() > 0 ? dynamic_cast<TImprimableOldListe*>(Imprimable(0)) : nullptr;
}

// Makes a trial start of the report to learn the height left for lines, then undoes it: Fin
// releases the pages and restores the margins, even on an exception.
void TRapportOldListeVT::Mesurer() {
  TImprimableOldListe* liste = ListeOld();
  if (!liste) return;
  const uint8_t genre = CibleAutorisee(Panneau ? Panneau->CibleChoisie() : kCibleImprimante);
  TCibleRapport* cible = CibleDuGenre(genre);
  if (!cible) throw EExceptionImpressionAnnoncee(SupImpAucuneSortieAutorisee.Texte());
  FixerCible(cible, genre);
  struct Fin {
    TRapportOldListeVT& r;
    TMarges marges;
    ~Fin() {
      r.Liberer();
      r.Options().Marges = marges;
    }
  } fin{*this, Options().Marges};
  if (MargesFixes) Options().Marges = MargesListe;
  // The order matters: the settings are applied before the output creates its unit converter, and
  // the fonts are adapted once that converter is current, since line heights depend on them.
  cible->AppliquerReglages();
  FixerConvertisseurUnitesCourant(cible->CreerConvertisseurUnites());
  liste->AdapterPolices();
  // The page prepared as a run starts it: the zone left under the header.
  Construire(true);
  liste->CalculerLignesParPage(Zone().height());
}

bool TRapportOldListeVT::PreparerImpression(int32_t n) {
  // An empty list is reported by an exception before any measuring. Otherwise the line count is
  // given after Mesurer, once the lines per page are known.
  if (n <= 0) throw EExceptionImpressionAucuneDonnee();
  Mesurer();
  if (TImprimableOldListe* l = ListeOld()) l->FixerNombreLignes(n);
  return true;
}

// PreparerImpression answers true or throws, so a false result comes from Executer.
bool TRapportOldListeVT::Imprimer(bool apercu, int32_t n) { return PreparerImpression(n) && Executer(apercu); }

}  // namespace vt
