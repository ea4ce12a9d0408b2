#pragma once
// Every mail leaves through a batch: the mails built with Mime.h, sent over
// one SMTP connection once the mail settings are complete, and one result
// counting what was sent and what failed. TEnvoiMail is the short road of
// the message screens: one mail with a subject, a plain-text body and
// attachments to lists of teachers and students, then a report box.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/services/ParametresInternet.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"
#include "messaging/rules/Mime.h"

namespace vt {

class TClientSmtp;
class TListeDestinataires;

VT_TEXTE(EnvoiCourriers_RS_Reentrance, "Erreur interne (réentrance)")
VT_TEXTE(EnvoiCourriers_RS_AucunCourrier, "Il n'y a aucun courrier électronique à envoyer.")
VT_TEXTE(EnvoiCourriers_RS_EnvoiAnnule, "Envoi annulé.")
VT_TEXTE(EnvoiCourriers_RS_UnSucces, "Le courrier électronique a été envoyé avec succès.")
VT_TEXTE(EnvoiCourriers_RS_TousSucces_D, "Les %d courriers électroniques ont été envoyés avec succès.")
VT_TEXTE(EnvoiCourriers_RS_UnEchec, "Le courrier électronique n'a pas pu être envoyé.")
VT_TEXTE(EnvoiCourriers_RS_TousEchecs_D, "Aucun courrier électronique sur %d n'a pu être envoyé.")
VT_TEXTE(EnvoiCourriers_RS_UnSuccesSur_D, "Un courrier électronique sur %d a été envoyé avec succès.")
VT_TEXTE(EnvoiCourriers_RS_SuccesSur_DD, "%0:d courriers électroniques sur %1:d ont été envoyés avec succès.")
VT_TEXTE(EnvoiCourriers_RS_UnEchecSur_D, "Un courrier électronique sur %d n'a pas pu être envoyé.")
VT_TEXTE(EnvoiCourriers_RS_EchecsSur_DD, "%0:d courriers électroniques sur %1:d n'ont pas pu être envoyés.")
VT_TEXTE(EnvoiCourriers_RS_DestinataireConcerne_S, "Le destinataire concerné est %s.")
VT_TEXTE(EnvoiCourriers_RS_DestinatairesConcernes, "Les destinataires concernés sont :")
VT_TEXTE(SupEnvoiEmailEnvoiEmail, "Envoi du courrier électronique en cours...")
VT_TEXTE(EcrEnvoiMessAlertePasObjet, "Ce message n'a pas d'objet.")
VT_TEXTE(EcrEnvoiMessAlerteConfirmezEnvoi, "Confirmez-vous l'envoi ?")
VT_TEXTE(EcrEnvoiMessAlerteNeplusAfficherMess, "Ne plus afficher ce message")
VT_TEXTE(SupImpressionEmailResponsablesDeSalle, "Responsables de salle")
VT_TEXTE(SupImpressionEmailEquipePedagogique, "Équipe pédagogique")
VT_TEXTE(SupConstEnseignants1, "Enseignants")
VT_TEXTE(SupImpressionEmailEtudiants, "Étudiants")
VT_TEXTE(EnvoiCourriers_RS_TitreCompteRendu, "Envoi de courrier électronique")

// What the batch and TEnvoiMail ask of the mail settings and the screens.
struct TPortsEnvoiCourriers {
  // Reads the settings and, when incomplete, asks the user (writing them
  // when validated). Without it the settings are read as incomplete.
  std::function<void(TypeParametresInternet& parametres)> DemanderParametres;
  // The Yes/No question with a check box; true for Yes.
  std::function<bool(const std::string& texte, const std::string& caseACocher, bool& coche)> ConfirmerAvecCase;
  // The user's wish to confirm a mail without subject (true by default).
  std::function<bool()> ConfirmerEnvoiSansObjet;
  std::function<void(bool confirmer)> DefinirConfirmerEnvoiSansObjet;
  // What a test sets on the client before it connects (its trusted authorities).
  std::function<void(TClientSmtp& client)> PreparerClient;
};
void InstallerPortsEnvoiCourriers(TPortsEnvoiCourriers ports);
const TPortsEnvoiCourriers& PortsEnvoiCourriers();

class TResultatEnvoiCourriersHtml : public TResultat {
  VT_CLASSE(TResultatEnvoiCourriersHtml, TResultat)
 public:
  using TResultat::TResultat;
  TResultatEnvoiCourriersHtml() : TResultat(true, false, nullptr) {}
  int32_t NombreSucces = 0;
  int32_t NombreEchecs = 0;
  std::set<std::string> DestinatairesEnEchec;

  void AjouterSucces() { ++NombreSucces; }
  void AjouterEchec(IResultat* erreur, const std::vector<std::string>& destinataires);
  std::string Message() override;
  bool EstErreur() override { return NombreEchecs > 0; }
};

class TEnvoiCourriersHtml {
 public:
  TEnvoiCourriersHtml(const std::string& identifiant, const std::string& logiciel);
  virtual ~TEnvoiCourriersHtml();
  TEnvoiCourriersHtml(const TEnvoiCourriersHtml&) = delete;
  TEnvoiCourriersHtml& operator=(const TEnvoiCourriersHtml&) = delete;

  int32_t NombreCourriers() const noexcept { return int32_t(courriers_.size()); }
  TCourrierHtml& Courrier(int32_t i) const { return *courriers_.at(size_t(i)); }
  TCourrierHtml& NouveauCourrier();
  // Sends the batch and empties it (but on re-entry): a TErreur, a
  // TErreurAnnulation or a TResultatEnvoiCourriersHtml.
  IPtr<IResultat> Envoyer();

  const std::string& Horodatage() const noexcept { return horodatage_; }
  const std::string& SuffixeIdentifiant() const noexcept { return suffixe_; }

 protected:
  virtual std::unique_ptr<TCourrierHtml> CreerCourrier(const std::string& frontiere);
  virtual void PreparerCourriers();

 private:
  std::vector<std::unique_ptr<TCourrierHtml>> courriers_;
  std::string horodatage_;
  std::string logiciel_;
  std::string suffixe_;
  TClientSmtp* client_ = nullptr;
};

class TEnvoiCourriersImagesHtml : public TEnvoiCourriersHtml {
 public:
  using TEnvoiCourriersHtml::TEnvoiCourriersHtml;
  TCourrierImagesHtml& Courrier(int32_t i) const {
    return static_cast<TCourrierImagesHtml&>(TEnvoiCourriersHtml::Courrier(i));
  }
  TCourrierImagesHtml& NouveauCourrier() {
    return static_cast<TCourrierImagesHtml&>(TEnvoiCourriersHtml::NouveauCourrier());
  }

 protected:
  std::unique_ptr<TCourrierHtml> CreerCourrier(const std::string& frontiere) override;
  void PreparerCourriers() override;
};

class TEnvoiCourriersImagesHtmlMhtml : public TEnvoiCourriersImagesHtml {
 public:
  using TEnvoiCourriersImagesHtml::TEnvoiCourriersImagesHtml;
  TCourrierImagesHtmlMhtml& NouveauCourrier() {
    return static_cast<TCourrierImagesHtmlMhtml&>(TEnvoiCourriersHtml::NouveauCourrier());
  }

 protected:
  std::unique_ptr<TCourrierHtml> CreerCourrier(const std::string& frontiere) override;
};

// The host name the message identifiers end with.
std::string NomHoteLocal();

class TEnvoiMail {
 public:
  TEnvoiMail() = delete;
  static bool Envoyer(const TListeDestinataires* enseignants, const TListeDestinataires* etudiants,
                      bool compteRenduSurEchecSeul, const std::vector<std::string>* fichiers,
                      const std::string& corps, const std::string& objet);
  static std::string TexteVersHtml(const std::string& texte);
  static void AjouterDestinataires(TCourrierHtml& courrier, const TListeDestinataires* enseignants,
                                   const TListeDestinataires* etudiants);
  static bool AjouterPiecesJointes(TCourrierHtml& courrier, const std::vector<std::string>& fichiers);
  static bool ConfirmerSansObjet(const std::string& objet);
  static std::string TexteCompteRendu(IResultat* resultat, const TListeDestinataires* enseignants,
                                      const TListeDestinataires* etudiants);
  static void AfficherCompteRendu(IResultat* resultat, const TListeDestinataires* enseignants,
                                  const TListeDestinataires* etudiants);
};

}  // namespace vt
