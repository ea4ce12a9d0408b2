#include "printing/listes/FicheImpressionListe.h"

#include <algorithm>

#include <QVBoxLayout>

#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimanteListe.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/listes/RapportListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TFicheImpressionListe::TFicheImpressionListe(QWidget* parent) : TQLSkinFormImpression(parent) {}

TFicheImpressionListe::~TFicheImpressionListe() {
  // The panel outlives nothing it was given: it is the form's child, the
  // report and the manager are the screen's.
  if (panneau_) {
    panneau_->FixerGestionnaireColonnes(nullptr);
    panneau_->FixerRapport(nullptr);
  }
  gestionnaire_.reset();
  if (rapport_) rapport_->Panneau = nullptr;
}

void TFicheImpressionListe::showEvent(QShowEvent* e) {
  Construire();
  TQLSkinFormImpression::showEvent(e);
  // The usual size, grown to what the panel needs once its pages are laid
  // out: at the usual height the content page's column lists overlapped the
  // column editor and its help.
  if (panneau_) SetClientHeight(std::max(ClientHeight(), panneau_->minimumSizeHint().height()));
}

int TFicheImpressionListe::exec() {
  Construire();
  // A user who may neither print, nor write a PDF file, nor mail the list
  // would get a screen without any output and its buttons greyed: he is told
  // why instead.
  if (rapport_ && rapport_->SortiesPermises().Aucune()) {
    AfficherBoiteDeDialogue(true, SupImpAucuneSortieAutorisee.Texte(), SupImpressionImpressionImpossible.Texte(), false,
                            0, 0, 0, nullptr, BD_OK, GB_Information);
    return Rejected;
  }
  return TQLSkinFormImpression::exec();
}

void TFicheImpressionListe::Construire() {
  if (construit_) return;
  construit_ = true;
  resize(Taille);
  // The skinned title band shows the caption (a window title alone is not drawn).
  SetCaption(Titre);
  // Under the form's title band.
  auto* pile = new QVBoxLayout(Client());
  pile->setContentsMargins(0, 0, 0, 0);
  panneau_ = new TQLSkinImprimanteListe(Client());
  if (!AvecChoixDonnees) panneau_->MasquerChoixDonnees();
  panneau_->AfficherContenu(AvecContenu);
  panneau_->AfficherDetailRessources(AvecDetailRessources);
  pile->addWidget(panneau_);
  rapport_ = CreerRapport();
  rapport_->LierImprimanteListe(panneau_, CreerCibleEmail(*rapport_));
  if (TOptionsImprimableListe* o = rapport_->OptionsListe()) o->Titre = TitrePage;
  // A saved page title replaces the screen's.
  if (ProprietesDefinition) rapport_->ChargerOptions(*ProprietesDefinition);
  else panneau_->LireOptions();
  ApresChargement();
  panneau_->OnClickButton = [this](QWidget*, int numero) {
    if (Imprimer(numero)) accept();
  };
  panneau_->OnFermer = [this] { reject(); };
}

std::unique_ptr<TCibleRapport> TFicheImpressionListe::CreerCibleEmail(TRapportListeVT&) { return nullptr; }

void TFicheImpressionListe::FixerGestionnaire(std::unique_ptr<TGestionnaireColonnes> gestionnaire) {
  if (panneau_) panneau_->FixerGestionnaireColonnes(gestionnaire.get());
  gestionnaire_ = std::move(gestionnaire);
}

void TFicheImpressionListe::Intituler(const char* objet, const TChaineRessource& titre,
                                      const TChaineRessource& titrePage) {
  setObjectName(objet);
  Titre = Q(titre);
  TitrePage = titrePage.Texte();
}

void TFicheImpressionListe::PasserAuSousEnsemble(TProprietes* sousEnsemble) {
  if (sousEnsemble) ProprietesDefinition = sousEnsemble;
  if (ProprietesDefinition && ProprietesDefinition->Existe("OptionsRapport"))
    RapportListe()->ChargerOptions(*ProprietesDefinition);
}

void TFicheImpressionListe::done(int resultat) {
  // The choices go back into the print's settings, printed or not.
  if (!sauve_ && rapport_ && ProprietesDefinition) {
    sauve_ = true;
    ProprietesDefinition->Vider();
    rapport_->SauverOptions(*ProprietesDefinition);
  }
  TQLSkinFormImpression::done(resultat);
}

TRapportOldListeVT* TFicheImpressionOldListe::Rapport() const {
  return static_cast<TRapportOldListeVT*>(RapportListe());
}

}  // namespace vt
