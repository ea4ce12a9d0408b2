#include "foundation/services/TacheSauvegarde.h"

#include <algorithm>
#include <cmath>

#include "foundation/calendar/HorlogeSysteme.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(TacheSauvegarde_Erreur, "Erreur de Sauvegarde")

namespace {

// Without an event loop nothing would ever fire: the wait is only remembered.
class TMinuterieInerte : public IMinuterieTache {
 public:
  void Armer(uint32_t, std::function<void()>) override { armee_ = true; }
  void Arreter() override { armee_ = false; }
  bool Armee() const override { return armee_; }

 private:
  bool armee_ = false;
};

TFabriqueMinuterieTache& Fabrique() {
  static TFabriqueMinuterieTache fabrique;
  return fabrique;
}

std::function<TDateTime()>& Horloge() {
  static std::function<TDateTime()> horloge;
  return horloge;
}

constexpr double MsParJour = 86400000.0;

}  // namespace

TFabriqueMinuterieTache InstallerFabriqueMinuterieTache(TFabriqueMinuterieTache fabrique) {
  return std::exchange(Fabrique(), std::move(fabrique));
}

std::unique_ptr<IMinuterieTache> CreerMinuterieTache() {
  if (Fabrique()) return Fabrique()();
  return std::make_unique<TMinuterieInerte>();
}

std::function<TDateTime()> InstallerHorlogeTaches(std::function<TDateTime()> horloge) {
  return std::exchange(Horloge(), std::move(horloge));
}

TDateTime MaintenantTaches() {
  if (Horloge()) return Horloge()();
  return DateHeureLocaleSysteme();
}

TCustomTachePlanifiee::TCustomTachePlanifiee()
    : minuterie_(CreerMinuterieTache()), attente_(CreerMinuterieTache()) {}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
  minuterie_->Arreter();
  attente_->Arreter();
}

void TCustomTachePlanifiee::SetActif(bool actif) {
  actif_ = actif;
  // The retry timer is left as it is: a run that waited for the end of
  // another still goes when the task is armed again meanwhile.
  if (actif)
    Armer();
  else
    minuterie_->Arreter();
}

TDateTime TCustomTachePlanifiee::ProchainApres(TDateTime maintenant) const {
  TDateTime quand = std::max(debut_, prochain_);
  if (quand < maintenant && periode_ > 0) quand += std::ceil((maintenant - quand) / periode_) * periode_;
  return quand;
}

bool TCustomTachePlanifiee::ProchainLancement(bool recalculer, TDateTime& quand) const {
  quand = 0;
  if (!actif_ || debut_ <= 0 || !minuterie_->Armee()) return false;
  quand = recalculer ? ProchainApres(MaintenantTaches()) : std::max(debut_, prochain_);
  return true;
}

void TCustomTachePlanifiee::Armer() {
  const TDateTime attente = std::max(0.0, std::max(debut_, prochain_) - MaintenantTaches()) * MsParJour;
  // A timer may fire a little early: waiting a twentieth more (at most a
  // minute) makes the run time reached when it fires.
  const double ms = std::min(attente + std::min(attente / 20, 60000.0), double(UINT32_MAX));
  minuterie_->Armer(uint32_t(ms), [this] { Echeance(); });
}

void TCustomTachePlanifiee::Echeance() {
  if (!actif_) return;
  const TDateTime maintenant = MaintenantTaches();
  if (maintenant >= std::max(debut_, prochain_)) {
    prochain_ = ProchainApres(maintenant);
    if (prochain_ <= maintenant) prochain_ += periode_;
    Executer();
  }
  if (actif_) Armer();
}

void TCustomTachePlanifiee::ExecuterEnAttente() {
  if (attente_->Armee()) {
    attente_->Arreter();
    Executer();
  }
}

void TTacheSauvegarde::AjouterParticipant(IParticipantTachePlanifiee* participant) {
  if (participant && std::find(participants_.begin(), participants_.end(), participant) == participants_.end())
    participants_.push_back(participant);
}

void TTacheSauvegarde::Executer() { Etape(); }

void TTacheSauvegarde::Etape() {
  // An inactive task neither runs nor waits to.
  if (!Actif()) {
    MinuterieAttente().Arreter();
    return;
  }
  if (!PeutExecuter()) {
    MinuterieAttente().Armer(DelaiNouvelEssaiMs, [this] {
      MinuterieAttente().Arreter();
      Etape();
    });
    return;
  }
  MinuterieAttente().Arreter();
  std::string erreurs;
  for (IParticipantTachePlanifiee* p : participants_) {
    const std::string erreur = p->Traiter();
    if (!erreur.empty()) erreurs += (erreurs.empty() ? "" : "\n") + erreur;
  }
  if (!erreurs.empty()) {
    // A task that failed stops, so that the same error does not come back at every period.
    SetActif(false);
    AfficherBoiteDeDialogue(true, erreurs, TacheSauvegarde_Erreur.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
  }
}

}  // namespace vt
