#pragma once
// The print of the reservation requests: one printed row per request, the
// columns the user chose among the list's (catalogue list kind 25, titles of
// kind 24), cut at the page's right edge; the requests of the list's
// selection, of its extraction or all that pass its filters, in the order of
// the print's sort column. Its screen offers the three choices with their
// counts, black and white, the columns, and the preview, printer and PDF.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimableListe.h"
#include "screens/resources/requests/TableDemandes.h"

namespace vt {

namespace demandes {
VT_TEXTE(EcrImpDemandeReservationTitreFenetre, "Impression des demandes de réservation")
VT_TEXTE(EcrImpDemandeReservationTitrePage, "Demandes de réservation")
}  // namespace demandes

// The one list of a run: the requests in print order.
class TListeDeDemandes : public TListe {
 public:
  explicit TListeDeDemandes(std::vector<uint32_t> demandes);
  bool MemeDocument(const TListe& autre) const override;
  std::string Nom() const override { return {}; }
  bool DemandeCourante(uint32_t& demande) const;
  const std::vector<uint32_t>& Demandes() const noexcept { return demandes_; }

 private:
  std::vector<uint32_t> demandes_;
};

// The printed columns of kind 25 in catalogue order, each with its column
// number and printed width (tenths of a millimetre).
struct TColonneImpDemande {
  uint8_t Numero = 0;
  int32_t Largeur = 0;
};
std::vector<TColonneImpDemande> ColonnesImpressionDemandes();
// The widths laid out in the width available: each column whole while the
// sum stays below it, the first that reaches it cut to what remains, none
// after it.
std::vector<int32_t> CouperColonnes(const std::vector<int32_t>& largeurs, int32_t disponible);

class TImprimableDemandeReservation : public TImprimableListe {
 public:
  explicit TImprimableDemandeReservation(TRapport& rapport);
  void DefinirDemandes(std::vector<uint32_t> demandes) { demandes_ = std::move(demandes); }
  // Black and white asked by the screen (the printer's own setting counts too).
  bool NoirEtBlanc = false;

  void Debuter() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool ImprimerLignes(TBlocImpression& bloc, bool debutPage) override;
  void ImprimerEnteteListe(TBlocImpression& bloc, bool debutPage) override;
  int32_t HauteurEnteteListe(TBlocImpression& bloc, bool debutPage) override;

  // The column numbers laid out on the last page prepared.
  const std::vector<uint8_t>& NumerosImprimes() const noexcept { return numeros_; }

 private:
  bool ImprimerLigneDemande(TBlocImpression& bloc);
  bool EnNB() const { return NoirEtBlanc || EnNoirEtBlanc(); }

  std::vector<uint32_t> demandes_;
  std::vector<uint8_t> numeros_;
  TAffichageListeDemandeReservation lignes_;
};

// Which columns the print offers (all but the placeholder) and which stay
// printed (requester, recipients, state).
class TGestionnaireColonnesDemande : public TGestionnaireColonnes {
 public:
  using TGestionnaireColonnes::TGestionnaireColonnes;
  bool EstDisponible(const TypeDefinitionColonne& colonne) const override;
  bool EstObligatoire(const TypeDefinitionColonne& colonne) const override;
};

// The print screen, on the list print panel: the selection, the extraction
// or all with their counts, the printed columns and their layout, the page
// and the output.
class TFicheImpDemandeReservationListe : public TFicheImpressionListe {
  Q_OBJECT
 public:
  explicit TFicheImpDemandeReservationListe(QWidget* parent = nullptr);
  ~TFicheImpDemandeReservationListe() override;

  // The requests of the selection (0), of the extraction (1) or all (2)
  // when the screen was made.
  uint32_t Nombre(int choix) const { return nombres_[size_t(choix)]; }
  // The requests of the data choice, in the print sort's order.
  std::vector<uint32_t> DemandesAImprimer(int choix);
  bool Imprimer(int numeroBouton) override;
  TImprimableDemandeReservation* Imprimable() const noexcept { return imprimable_; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  TImprimableDemandeReservation* imprimable_ = nullptr;  // the report's
  std::array<uint32_t, 3> nombres_{};
};

// Registers the screen for the print definitions' "DEMANDE.LISTE".
void EnregistrerImpressionDemandes();

}  // namespace vt
