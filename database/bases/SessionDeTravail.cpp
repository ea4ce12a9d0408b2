/*
 * Holds the saved or modified mark of a base and publishes the same event when it really changes.
 * MarquerModifie counts its call and then shares the transition with MarquerModifieParUneTable,
 * which does not count. The publisher is created on the first subscription or outside
 * notification; before that a change of mark notifies nobody.
 */
#include "database/bases/SessionDeTravail.h"

namespace vt {

namespace {
const TypeEventId evenementSession = NouvelEventId();
}  // namespace

TypeEventId EvenementSessionDeTravail() { return evenementSession; }

TNetSessionDeTravail::TNetSessionDeTravail(IInterface* controleur) : TObjetInterfacable(controleur, false) {}
TNetSessionDeTravail::~TNetSessionDeTravail() = default;

TObjetAbonnant& TNetSessionDeTravail::Publieur() {
  if (!publieur_) publieur_.reset(Nouveau<TObjetAbonnant>(false, false, Identite()));
  return *publieur_;
}

void TNetSessionDeTravail::MarquerModifie() {
  ++marquesHorsTables_;
  MarquerModifieParUneTable();
}

void TNetSessionDeTravail::MarquerModifieParUneTable() {
  if (modifiee_ || !PeutEtreModifiee()) return;
  // Set before notifying, so a subscriber that asks EstModifie sees the new state.
  modifiee_ = true;
  if (publieur_) publieur_->Notifier(evenementSession, this);
}

void TNetSessionDeTravail::MarquerEnregistre() {
  ++marquesHorsTables_;
  if (!modifiee_) return;
  modifiee_ = false;
  if (publieur_) publieur_->Notifier(evenementSession, this);
}

void TNetSessionDeTravail::Abonner(TObject* abonne, std::span<const TypeEventId> evenements) {
  Publieur().Abonner(abonne, evenements);
}

void TNetSessionDeTravail::Desabonner(TObject* abonne) { Publieur().Desabonner(abonne); }

void TNetSessionDeTravail::Notifier(TypeEventId evenement, TObject* parametre) {
  Publieur().Notifier(evenement, parametre);
}

}  // namespace vt
