#pragma once
// The SMS of the open base as the sending and the screens see them: lookups
// on the model and sent-SMS tables, the wrappers of their contracts (each
// answers false when the call raises or is refused), and a batch of SMS: one
// text merged for each recipient, every SMS stored before it is handed to
// the gateway and its state written back after.

#include <cstdint>
#include <set>
#include <string>

#include "data/sms/SupSMS.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"
#include "messaging/rules/PasserelleSMS.h"
#include "messaging/rules/RubriquesCourrier.h"

namespace vt {

VT_TEXTE(EnvoiSMSLimiteDepassee, "Un SMS dépasse la limite de 160 caractères : aucun SMS n'a été envoyé. ")
VT_TEXTE(SupEnvoiSMSNoRNENonRenseigne,
         "Le numéro RNE de l'établissement n'est pas renseigné : la mise à jour est impossible.")
VT_TEXTE(SupSMSTypeExemple, "Exemple")
VT_TEXTE(SupSMSTypeExempleTexte, "Votre cours de demain est annulé.")

class TDestinataire;

// The product's fields of the request header.
inline constexpr const char* ProduitSMS = "VELTARO";

class TSMSType {
 public:
  TSMSType() = delete;
  static bool Lire(uint32_t numero, TypeSMSTypeXi& modele);
  static std::string Libelle(uint32_t numero);
  static std::string Texte(uint32_t numero);
  static int32_t Genre(uint32_t numero);
  // The models of a (genre, category) group in label order.
  static TCardinalDynArray NumerosDuGroupe(int32_t genre, int32_t categorie);
  // Every model in creation order.
  static TCardinalDynArray Numeros();
  static bool GroupeAvecDefaut(int32_t genre, int32_t categorie);
  static bool EstDefaut(uint32_t numero);

  static bool Creer(int32_t genre, int32_t categorie, const std::string& libelle, uint32_t& numero);
  static bool Supprimer(uint32_t numero, bool forcer);
  static bool ModifierLibelle(uint32_t numero, const std::string& libelle);
  static bool ModifierTexte(uint32_t numero, const std::string& texte);
  static bool ModifierEstDefaut(uint32_t numero, bool defaut);
  // Each model in turn, one refused leaving the others changed; true for
  // none at all, without a call.
  static bool ModifierEstDefautTableau(const TCardinalDynArray& modeles, bool defaut);
};

// A base without any SMS model gets one example for the teachers, so that
// the planner sees how a model reads (its text opens on the teacher's name
// tag); a base with a model gets none. True when the example was made.
bool CreerModeleSMSExemple();

class TSMSEnvoye {
 public:
  TSMSEnvoye() = delete;
  static bool Lire(uint32_t numero, TypeSMSXi& sms);
  static std::string Texte(uint32_t numero);
  static std::string Identifiant(uint32_t numero);
  // The SMS of that gateway identifier (case ignored); 0 when none.
  static uint32_t NumeroDeIdentifiant(const std::string& identifiant);
  static TCardinalDynArray NumerosDuGenre(int32_t genre);
  // The SMS whose state is not "received", in increasing number.
  static std::set<uint32_t> NumerosNonRecus();

  static bool Creer(const std::string& identifiant, int32_t genre, bool eleve, TDateTime date, uint32_t destinataire,
                    uint32_t modele, const std::string& telephone, const std::string& texte, uint32_t& numero);
  static bool SupprimerTableau(const TCardinalDynArray& numeros);
  static bool ModifierEtat(uint32_t numero, int32_t statut, const std::string& erreur, double cout);
  // Writes each line's state into its stored SMS; a line of an identifier
  // the table does not hold adds an SMS for a student, without recipient
  // nor model, dated from its identifier. After a failed change the lines
  // left are still found or added, without state. True when every change
  // succeeded and every line's SMS was found or added.
  static bool EnregistrerEtats(const TypeTabSMS& lignes, size_t debut = 0, size_t fin = SIZE_MAX);
  // Deletes the stored SMS of lines [debut, fin) at once.
  static bool SupprimerLot(const TypeTabSMS& lignes, size_t debut = 0, size_t fin = SIZE_MAX);
};

// The header of the requests: customer number on five digits at least, the
// establishment's RNE, the product and its version.
void RemplirEnteteSMS(TypeEnteteSMS& entete);
// The main establishment's RNE, trimmed.
std::string NumeroRNEEtablissement();

class TEnvoiSMS : public IRemplacementRubrique {
 public:
  explicit TEnvoiSMS(std::string texte);
  void Vider();
  // True when no line's text exceeds 160 characters; otherwise false and,
  // with afficher, the planner is told.
  bool VerifierLongueurs(bool afficher) const;
  int32_t NombreEnvoyes() const;
  bool RemplacerRubrique(TRubriqueItem& rubrique) override;

  const std::string& TexteModele() const noexcept { return texte_; }
  const std::string& TexteCourant() const noexcept { return courant_; }
  TypeTabSMS& Lignes() noexcept { return lignes_; }
  const TypeTabSMS& Lignes() const noexcept { return lignes_; }
  int32_t Nombre() const noexcept { return int32_t(lignes_.size()); }

 protected:
  std::string texte_;
  std::string courant_;
  TypeTabSMS lignes_;
};

class TEnvoiSMS_VT : public TEnvoiSMS {
 public:
  explicit TEnvoiSMS_VT(std::string texte);
  // Merges the text for the recipient, stores its SMS and adds its line;
  // false when nothing was added.
  bool AjouterDestinataire(TDestinataire& destinataire);
  // Sends the batch. The SMS of requests the gateway accepted are kept with
  // their state; the others are deleted again, so that the archive holds
  // only SMS handed to the gateway.
  bool Envoyer();

 private:
  TRubriquesCourrier rubriques_;
};

// What became of a state update: done; not made (no establishment number,
// nothing to ask, the gateway refused or did not answer: the planner was
// told why); or answered while some states could not be stored.
enum class TIssueMajEtatsSMS { Effectuee, NonFaite, NonEnregistree };

// Asks the gateway the states of every stored SMS not yet received and
// writes them back; the time of the update is kept only when every state
// was stored, as the archive tells the planner that the SMS sent before it
// are up to date.
TIssueMajEtatsSMS MettreAJourEtatsSMSEnvoyes();

}  // namespace vt
