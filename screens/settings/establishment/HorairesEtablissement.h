#pragma once
// The hours page (settings tab HORAIRES): the start and end label of every
// place of the day, whether each start is shown on screen and printed, with
// a preview of the row titles on a timetable grid of Monday and Tuesday. A label changed with ripple moves the
// following ones; the page keeps its changes until it is left, then saves
// them through the hour-label contract.

#include <QLabel>
#include <QWidget>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/settings/rules/ReglesEtablissement.h"

class QAbstractButton;

namespace vt {

class TCustomGrilleZoom;
class TQLSkinCheckBox;
class TQLSkinRadioButton;

VT_TEXTE(SupConstHoraires, "Horaires de l'établissement")
VT_TEXTE(EcrParametreEtablissementHorairesSaisie, "Double-cliquez sur un horaire pour le modifier")
VT_TEXTE(EcrParametreEtablissementHorairesVisualisation, "Aperçu")
VT_TEXTE(EcrParametreEtablissementHorairesRepartir, "Ne pas répercuter la modification sur les horaires suivants")
VT_TEXTE(EcrParametreEtablissementHorairesEcran, "Écran")
VT_TEXTE(SupConstImpression1, "Impression")
VT_TEXTE(EcrParametreEtablissementHorairesReinitialiser, "Réinitialiser les horaires")
VT_TEXTE(EcrEtatHoraireNonValide, "L'horaire saisi n'est pas valide (format hhHmm, de 00h00 à 23h59)")

// A label of a place; a double click asks for its entry.
class TLibellePlace : public QLabel {
  Q_OBJECT
 public:
  TLibellePlace(uint32_t place, bool debut, QWidget* parent);
  const uint32_t Place;
  const bool Debut;
 signals:
  void Editer(TLibellePlace* libelle);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TFicheParametreEtablissementHoraires : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametreEtablissementHoraires(QWidget* parent = nullptr);
  ~TFicheParametreEtablissementHoraires() override;

  TQLSkinCheckBox* CheckRepartir() const { return repartir_; }
  QAbstractButton* BtnReinitialiser() const { return reinitialiser_; }
  TLibellePlace* LibelleDebut(uint32_t p) const { return debuts_[p]; }
  TLibellePlace* LibelleFin(uint32_t p) const { return fins_[p]; }
  TQLSkinCheckBox* CaseEcran(uint32_t p) const { return ecran_[p]; }
  TQLSkinCheckBox* CaseImpression(uint32_t p) const { return impression_[p]; }
  TCustomGrilleZoom* GrilleExemple() const { return exemple_; }
  const std::vector<TLibellesPlace>& Libelles() const { return libelles_; }

  // Applies a typed text to a label as a double click would, without the entry.
  void AppliquerSaisie(TLibellePlace* libelle, const std::string& saisi);
  void Reinitialiser();

 private:
  void Editer(TLibellePlace* libelle);
  void AfficherLibelles();
  void ActualiserExemple();
  void Enregistrer();
  TQLSkinCheckBox* repartir_;
  QAbstractButton* reinitialiser_;
  QWidget* lignes_;
  TCustomGrilleZoom* exemple_;
  std::vector<TLibellePlace*> debuts_, fins_;
  std::vector<TQLSkinCheckBox*> ecran_, impression_, finEcran_, finImpression_;
  std::vector<TLibellesPlace> libelles_, stockes_;
  std::vector<bool> ecranStocke_, impressionStocke_;
  bool modifiable_ = false;
};

}  // namespace vt
