#pragma once
// The general preference pages: the display page (tab GENAFF: how week
// numbers are shown, whether confirmations are asked) and the print page
// (tab GENIMP: the page-count alert of printing). Each change is stored at
// once; the display page refreshes the main window when it goes.

#include <QWidget>

#include "foundation/text/Textes.h"

namespace vt {

class TQLSkinCheckBox;
class TQLSkinRadioButton;
class TQLbsSkinNumericEdit;
class TQLSkinGroupBox;
class TFicheReductionListe;

VT_TEXTE(SupConstPreferencesDAffichage, "Préférences d'affichage")
VT_TEXTE(SupConstNuméro_de_semaine4, "Numéro de semaine")
VT_TEXTE(SupConstConserver_les_numéros_calendaires5, "Conserver les numéros calendaires")
VT_TEXTE(SupConstRenuméroter_à_partir_de_18, "Renuméroter à partir de 1")
VT_TEXTE(EcrParametrePrefereneceDonneeMessagesDVeltaro, "Messages de confirmation")
VT_TEXTE(EcrParametrePrefereneceDonneeKvdMessage, "Ne plus afficher les messages de confirmation")
VT_TEXTE(EcrParametrePrefereneceDonneeKvdMessage2, "et d'avertissement")
VT_TEXTE(SupConstPreferenceDImpression, "Préférences d'impression")
VT_TEXTE(EcrParametrePreferencesGeneralesImpressionAlerteImpression,
         "M'avertir avant d'imprimer un document dont le nombre de pages dépasse")
VT_TEXTE(PreferencesGenerales_AlerteDImpression, "Alerte d'impression")
VT_TEXTE(PreferencesGenerales_Pages, "pages")

class TFicheParametrePreferencesGeneralesAffichage : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametrePreferencesGeneralesAffichage(QWidget* parent = nullptr);
  // The main window's week bar takes the stored numbering, the current
  // display is refreshed.
  ~TFicheParametrePreferencesGeneralesAffichage() override;
  TQLSkinRadioButton* ButtonConserver() const { return conserver_; }
  TQLSkinRadioButton* ButtonRenumeroter() const { return renumeroter_; }
  TQLSkinCheckBox* CBKvdMessage() const { return message_; }
  // Holds the data-filtering frame.
  QWidget* PanelReductionListe() const { return reduction_; }
  TFicheReductionListe* ReductionListe() const;

 private:
  TQLSkinRadioButton* conserver_;
  TQLSkinRadioButton* renumeroter_;
  TQLSkinCheckBox* message_;
  QWidget* reduction_;
};

class TFicheParametrePreferencesGeneralesImpression : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametrePreferencesGeneralesImpression(QWidget* parent = nullptr);
  TQLSkinCheckBox* CheckBoxAlerte() const { return alerte_; }
  TQLbsSkinNumericEdit* EditLimite() const { return limite_; }

 private:
  TQLSkinCheckBox* alerte_;
  TQLbsSkinNumericEdit* limite_;
};

// Registers the preference pages under their tab codes.
void EnregistrerPagesPreferences();

}  // namespace vt
