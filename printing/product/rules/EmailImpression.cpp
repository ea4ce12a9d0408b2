/*
 * Sends printed documents by mail and keeps the options for doing so. TOptionsEmail holds the
 * recipients and texts, and decides which resources take part in each pass. The manager collects
 * pieces per resource with AjouterPiece, turns them into messages in PreparerCourriers, and hands
 * the batch over in Envoyer, in that order. Messages are built through the batch that the port's
 * factory creates; with no factory the manager has no batch and Envoyer reports an error.
 */
#include "printing/product/rules/EmailImpression.h"

#include <algorithm>
#include <bit>

#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/MethodesChaine.h"
#include "printing/product/rules/GenresImpression.h"

namespace vt {

namespace {

// Indexed by recipient kind, the same number as the bit in Destinataires and
// DestinatairesPossibles and the index in textes_.
constexpr const char* kCleGenre[4] = {"DestinataireEleve", "DestinataireProfesseur", "DestinataireResponsableSalle",
                                      "DestinataireAutre"};
// Indexed by recipient line: 0 direct, 1 copy, 2 blind copy.
constexpr const char* kCleLigne[3] = {"Direct", "EnCopie", "EnCopieCachee"};

std::string Elaguer(std::string t) {
  TMethodesChaine::SupprimerEspaces(t);
  return t;
}

// A header line (subject, display name) never carries a line break.
std::string SansRetour(std::string t) {
  std::erase_if(t, [](char c) { return c == '\r' || c == '\n'; });
  return t;
}

void Remplacer(std::string& texte, const std::string& balise, const std::string& valeur) {
  // An empty tag is found at each position, so the loop below would not end properly.
  if (balise.empty()) return;
  // The search resumes after the inserted value, so a value that contains its own tag is not
  // expanded again.
  for (size_t p = texte.find(balise); p != std::string::npos; p = texte.find(balise, p + valeur.size()))
    texte.replace(p, balise.size(), valeur);
}

std::string Chaine(const TProprietes& p, const std::string& cle, const std::string& valeur) {
  TypeValeurProp v;
  // The given value is the fallback for a missing key, which lets a load keep what the options
  // already held.
  return p.Chercher(cle, v) ? ValeurPropVersString(v) : valeur;
}

// The address of a teacher, a room's responsible or a student, trimmed.
std::string AdresseRessource(uint32_t ressource, uint8_t genreImpression) {
  // Students are read from their own table, not through TRessource, so a student's number must
  // come with the student genre. With no student table the address is empty.
  if (genreImpression == kGenreImpEleve) {
    if (!XiEleve) return {};
    TPositionXi position(XiEleve);
    return XiLire(XiEleve, ressource) ? Elaguer(EmailEleveCourant()) : std::string();
  }
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return {};
  if (genreImpression == kGenreImpSalle) return Elaguer(r.salle.EmailResponsable().Texte());
  if (genreImpression == kGenreImpProfesseur) return Elaguer(r.email.Texte());
  return {};
}

uint8_t GenreImpressionDe(uint32_t ressource) {
  switch (TRessource::Genre(ressource)) {
    case TypeGenreRessource::Professeur: return kGenreImpProfesseur;
    case TypeGenreRessource::Groupe: return kGenreImpGroupe;
    case TypeGenreRessource::Classe: return kGenreImpClasse;
    case TypeGenreRessource::TD: return kGenreImpTD;
    case TypeGenreRessource::Option: return kGenreImpOption;
    case TypeGenreRessource::Salle: return kGenreImpSalle;
  }
  // Reached only for a genre outside the cases above.
  return kGenreImpProfesseur;
}

}  // namespace

std::string AdresseDestinataire(uint32_t ressource, uint8_t genreImpression) {
  return AdresseRessource(ressource, genreImpression);
}

TPortCourriersImpression& PortCourriersImpression() {
  // One port for the whole process, created on first use. Its NouveauLot must be set before a
  // manager is built, because the constructor reads it once.
  static TPortCourriersImpression port;
  return port;
}

// ---- Options ---------------------------------------------------------------------------------

void TOptionsEmail::FixerTextes(uint8_t genre, const std::string& objet, const std::string& contenu,
                                const std::string& titre) {
  // The mask keeps the index within the four text sets: 5 lands on 1.
  textes_[genre & 3] = {objet, contenu, titre};
}

// Only the four low bits are recipient kinds; a set of 0b1010 counts 2.
int32_t TOptionsEmail::NombreDestinatairesPossibles() const { return std::popcount(uint8_t(DestinatairesPossibles & 15)); }

void TOptionsEmail::Echanger(TProprietes& p, int32_t mode) {
  TOptionsCibleEmail::Echanger(p, mode);
  // With no possible recipient the mail settings are neither read nor written; the base options
  // have already been exchanged.
  if (DestinatairesPossibles == 0) return;
  const std::string racine = "OptionsEMail";
  if (mode == kLireOptions) {
    for (int i = 0; i < 3; ++i)
      adresses_[i] = Chaine(p, racine + ".AdressesDestinataires." + kCleLigne[i], adresses_[i]);
    TypeValeurProp v;
    // The recipient set is stored as a blob of one byte; an empty blob is ignored, so that its
    // first byte is not read.
    if (p.Chercher(racine + ".Destinataires", v) && v.genre == tvBlob && !v.blob.empty())
      FixerDestinataires(uint8_t(v.blob[0]));
    if (p.Chercher(racine + ".Mode", v)) Mode = uint8_t(ValeurPropVersInteger(v));
    if (p.Chercher(racine + ".TexteImpression", v)) TexteImpression = ValeurPropVersBoolean(v);
    for (uint8_t k = 0; k < 4; ++k) {
      // Texts of kinds that are not possible here are skipped on both reading and writing, so
      // loading leaves them unchanged.
      if (!((DestinatairesPossibles >> k) & 1)) continue;
      const std::string cle = racine + "." + kCleGenre[k];
      // Only subject and body are exchanged; the title is not stored and comes from FixerTextes.
      textes_[k].Objet = Chaine(p, cle + ".Objet", textes_[k].Objet);
      textes_[k].Contenu = Chaine(p, cle + ".Contenu", textes_[k].Contenu);
    }
    return;
  }
  // Any mode other than reading writes. The parent sets are put in place before the dotted keys
  // under them.
  SousEnsembleVide(p, racine);
  SousEnsembleVide(p, racine + ".AdressesDestinataires");
  for (int i = 0; i < 3; ++i)
    p.DefinirValeur(racine + ".AdressesDestinataires." + kCleLigne[i], ValeurPropDepuisString(adresses_[i]));
  p.DefinirValeur(racine + ".Destinataires", ValeurPropDepuisBlob(&Destinataires, 1));
  p.DefinirValeur(racine + ".Mode", ValeurPropDepuisInteger(Mode));
  p.DefinirValeur(racine + ".TexteImpression", ValeurPropDepuisBoolean(TexteImpression));
  for (uint8_t k = 0; k < 4; ++k) {
    if (!((DestinatairesPossibles >> k) & 1)) continue;
    const std::string cle = racine + "." + kCleGenre[k];
    SousEnsembleVide(p, cle);
    p.DefinirValeur(cle + ".Objet", ValeurPropDepuisString(textes_[k].Objet));
    p.DefinirValeur(cle + ".Contenu", ValeurPropDepuisString(textes_[k].Contenu));
  }
}

// Pass 0 asks whether a resource goes by mail, pass 1 whether it goes on paper, and pass 2 accepts
// all of them. The order of the tests matters, as each early answer overrides those below it.
bool TOptionsEmail::RessourceConcernee(uint32_t ressource, uint8_t genreImpression, int32_t passe) const {
  // With the free addresses as the only recipients nothing is printed, even in the mode that both
  // mails and prints.
  if (passe == 1 && Destinataires == (1 << kDestinataireAutre)) return false;
  if (passe == 1 && Mode == kModeEmailEtImpression) return true;
  if (passe == 1 && Mode == kModeEmailSeul) return false;
  if (passe == 2) return true;
  // Free addresses do not depend on the resource, so its own address is not looked at.
  if (passe == 0 && ((Destinataires >> kDestinataireAutre) & 1)) return true;
  auto convient = [&](const std::string& adresse) {
    // Mailing needs an address, and printing picks up those without one.
    return passe == 0 ? !adresse.empty() : passe == 1 ? adresse.empty() : false;
  };
  auto unDe = [&](const std::map<uint32_t, std::vector<uint32_t>>& table, uint8_t genre) {
    const auto it = table.find(ressource);
    if (it == table.end()) return false;
    // One matching member is enough: in pass 1, a class with three teachers, one of them without
    // an address, is concerned.
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](uint32_t n) { return convient(AdresseRessource(n, genre)); });
  };
  switch (genreImpression) {
    case kGenreImpProfesseur: return convient(AdresseRessource(ressource, kGenreImpProfesseur));
    case kGenreImpClasse:
    case kGenreImpTD:
    case kGenreImpOption:
      // Members count only if their kind is among the chosen recipients.
      return (((Destinataires >> kDestinataireProfesseur) & 1) && unDe(EnseignantsParRessource, kGenreImpProfesseur)) ||
             (((Destinataires >> kDestinataireEleve) & 1) && unDe(EtudiantsParRessource, kGenreImpEleve));
    case kGenreImpSalle: return convient(AdresseRessource(ressource, kGenreImpSalle));
    case kGenreImpEleve: return convient(AdresseRessource(ressource, kGenreImpEleve));
    default: return false;
  }
}

// ---- Texts and names -------------------------------------------------------------------------

std::string ExtraireAdresse(std::string& liste) {
  // Takes the head off the list: "a ; b" returns "a" and leaves " b". Each call shortens a list
  // that is not empty, so a caller can loop until it is empty.
  const size_t p = liste.find(';');
  std::string tete = p == std::string::npos ? liste : liste.substr(0, p);
  liste = p == std::string::npos ? std::string() : liste.substr(p + 1);
  return Elaguer(tete);
}

std::string AdressesEnLigne(const std::string& texte) {
  std::string t = texte;
  // Only the CR LF pair becomes a separator; a lone line feed stays in the text.
  Remplacer(t, "\r\n", ";");
  return t;
}

std::string RemplacerBalisesRessource(const std::string& texte, uint32_t ressource, uint8_t genreImpression) {
  std::string t = texte;
  // The genre decides which tag is replaced: classes, TD groups and options share tag 23 with
  // different wordings. Other tags stay as they are, and another genre returns the text unchanged.
  switch (genreImpression) {
    case kGenreImpProfesseur:
      Remplacer(t, TImpBalise::TexteBalise(22), NomCompletProfesseur(ressource, true, true));
      break;
    case kGenreImpClasse:
      Remplacer(t, TImpBalise::TexteBalise(23),
                SupImpressionEmploiDuTempsDu.Texte() + " " + EmailSupConstDiplome.Texte() + " " +
                    NomRessource(ressource));
      break;
    case kGenreImpTD:
      Remplacer(t, TImpBalise::TexteBalise(23),
                SupImpressionEmploiDuTempsDu.Texte() + " " + EmailSupConstTD.Texte() + " " + NomRessource(ressource));
      break;
    case kGenreImpOption:
      Remplacer(t, TImpBalise::TexteBalise(23), SupImpressionCommunVTDeLOption.Texte() + " " + NomRessource(ressource));
      break;
    case kGenreImpSalle: Remplacer(t, TImpBalise::TexteBalise(24), NomRessource(ressource)); break;
    case kGenreImpEleve: Remplacer(t, TImpBalise::TexteBalise(21), NomPrenomEleve(ressource)); break;
    default: break;
  }
  return t;
}

std::string NomPieceJointe(uint32_t ressource, uint8_t genreImpression) {
  std::string nom;
  switch (genreImpression) {
    case kGenreImpProfesseur:
    case kGenreImpClasse:
    case kGenreImpSalle: nom = NomRessource(ressource); break;
    case kGenreImpEleve: nom = NomEleve(ressource); break;
    // TD groups, options and groups have no piece name here and give an empty one.
    default: return {};
  }
  // Converted first, so the filter below also removes a quote or backslash that the conversion
  // might yield.
  nom = TMethodesChaine::EnAscii(nom);
  // Quotes and backslashes would end or escape the quoted file name.
  std::erase_if(nom, [](char c) { return c == '"' || c == '\\' || c == '\r' || c == '\n'; });
  std::replace(nom.begin(), nom.end(), ' ', '_');
  return nom;
}

std::string NomVersionImprimable(const std::string& titre, uint8_t typeDocument) {
  // Counted in characters, not bytes: a cut never splits one.
  std::string t;
  size_t i = 0, n = 0;
  // LireCodePoint moves i forward, so i counts bytes while n counts characters. The limit applies
  // to the title alone, before the suffix.
  while (i < titre.size() && n < 200) {
    AjouterCodePoint(t, LireCodePoint(titre, i));
    ++n;
  }
  // Bytes left over mean that the title was cut; one of exactly 200 characters gets no dots.
  if (i < titre.size()) t += "...";
  // The dash is left out when there is no title. Types other than 0 and 1 get no extension.
  if (typeDocument == 0) return t + (t.empty() ? "" : " - ") + SupImpressionEmail_RS_VersionImprimable.Texte() + ".mhtml";
  if (typeDocument == 1) return t + ".pdf";
  return t;
}

std::string TexteVersHtml(const std::string& texte) {
  std::string html;
  for (size_t i = 0; i < texte.size();) {
    const char32_t c = LireCodePoint(texte, i);
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      default:
        // Characters from 128 up become decimal references, so the result is pure ASCII whatever
        // encoding the message uses: é is written with the number 233.
        if (c < 128)
          html += char(c);
        else
          html += "&#" + std::to_string(uint32_t(c)) + ";";
    }
  }
  // Done last, because the angle brackets of the break tag would be escaped by the loop above.
  return TMethodesChaine::RemplacerSautsDeLigne(html, "<BR>");
}

// ---- The manager -----------------------------------------------------------------------------

TGestionnaireEmailRessource::TGestionnaireEmailRessource(TOptionsEmail& options, uint8_t genreImpression,
                                                         const TTableEmailDestinataires* destinatairesConnus)
    : options_(options), genre_(genreImpression), connus_(destinatairesConnus) {
  // Without a factory lot_ stays null, which PreparerCourriers and Envoyer both test. The flag
  // asks for a printable version only for document type 0.
  if (const auto& nouveau = PortCourriersImpression().NouveauLot)
    lot_ = nouveau(options_.DocumentImprimable && options_.TypeDocument == 0);
}

TGestionnaireEmailRessource::~TGestionnaireEmailRessource() = default;

void TGestionnaireEmailRessource::AjouterPiece(uint32_t ressource, TPieceEmail piece) {
  // Pieces are grouped by resource in order of first arrival, and the messages are later prepared
  // in that order.
  for (auto& [r, liste] : pieces_)
    if (r == ressource) {
      liste.push_back(std::move(piece));
      return;
    }
  pieces_.push_back({ressource, {std::move(piece)}});
}

ICourrierImpression& TGestionnaireEmailRessource::Courant() {
  // The message is created on first need, so a resource without any recipient leaves no empty
  // message in the batch. lot_ must not be null here; PreparerCourriers returns early in that
  // case.
  if (!courant_) courant_ = &lot_->NouveauCourrier();
  return *courant_;
}

void TGestionnaireEmailRessource::AjouterDestinataire(const std::string& prenom, const std::string& nom, uint8_t ligne,
                                                      const std::string& adresse) {
  Courant().AjouterDestinataire(ligne, SansRetour(Elaguer(prenom)), SansRetour(Elaguer(nom)), SansRetour(adresse));
}

// Completes the message that the recipients were just added to. The genre argument selects the
// texts, while genreRessource decides how the tags in them are replaced.
void TGestionnaireEmailRessource::PreparerCourrier(uint8_t genre, uint32_t ressource, uint8_t genreRessource,
                                                   const std::vector<TPieceEmail>& pieces) {
  const TOptionsEmail::TypeTextesMail& t = options_.Textes(genre);
  const std::string objet = SansRetour(RemplacerBalisesRessource(t.Objet, ressource, genreRessource));
  // Tags are replaced before the HTML conversion, so names inserted by them are escaped too.
  const std::string corps = TexteVersHtml(RemplacerBalisesRessource(t.Contenu, ressource, genreRessource));
  ICourrierImpression& c = Courant();
  c.FixerTextes(objet, corps);
  if (options_.ApercuDansEditeur)
    for (const TPieceEmail& p : pieces)
      if (!p.Image.empty()) c.AjouterImage(p.Image, p.Nom, p.Description, options_.AjusterDansEditeur);
  if (!options_.DocumentImprimable) return;
  std::string nom = NomVersionImprimable(RemplacerBalisesRessource(t.Titre, ressource, genreRessource),
                                         options_.TypeDocument);
  // The title may have taken in a resource's name through its tags, so the characters that would
  // break a quoted file name are removed after the replacement.
  std::erase_if(nom, [](char ch) { return ch == '"' || ch == '\\' || ch == '\r' || ch == '\n'; });
  // Type 0 gathers the documents into one printable version under a single name; type 1 attaches
  // each document separately, all with the same name.
  if (options_.TypeDocument == 0) {
    c.FixerNomVersionImprimable(nom);
    for (const TPieceEmail& p : pieces)
      if (!p.Document.empty()) c.AjouterImageVersionImprimable(p.Document, p.Nom, p.Description);
  } else if (options_.TypeDocument == 1) {
    for (const TPieceEmail& p : pieces)
      if (!p.Document.empty()) c.AjouterPieceJointe(p.Document, nom);
  }
}

// Builds one message for a resource, addressed directly to each of its teachers or students who
// has an address. A resource missing from the table gets none.
void TGestionnaireEmailRessource::AjouterMembres(bool enseignants, uint32_t ressource, uint8_t genreRessource,
                                                 const std::vector<TPieceEmail>& pieces) {
  const auto& table = enseignants ? options_.EnseignantsParRessource : options_.EtudiantsParRessource;
  const auto it = table.find(ressource);
  if (it == table.end()) return;
  TPositionXi positionRessources(XiRessource), positionEleves(XiEleve);
  bool ajoute = false;
  for (uint32_t n : it->second) {
    std::string prenom, nom, adresse;
    if (enseignants) {
      TypeRessourceXi r{};
      // Entries that cannot be read, or are not teachers, are skipped without dropping the rest.
      if (!TRessource::Lire(n, r) || r.genre != TypeGenreRessource::Professeur) continue;
      prenom = r.prenom.Texte();
      nom = r.nom.Texte();
      adresse = Elaguer(r.email.Texte());
    } else {
      if (!XiEleve || !XiLire(XiEleve, n)) continue;
      prenom = PrenomEleveCourant();
      nom = NomEleveCourant();
      adresse = Elaguer(EmailEleveCourant());
    }
    if (adresse.empty()) continue;
    AjouterDestinataire(prenom, nom, kLigneDirect, adresse);
    ajoute = true;
  }
  // No recipient was added, so no message has been started and there is nothing to complete.
  if (!ajoute) return;
  PreparerCourrier(enseignants ? kDestinataireProfesseur : kDestinataireEleve, ressource, genreRessource, pieces);
  Terminer();
}

bool TGestionnaireEmailRessource::AjouterAutresDestinataires() {
  bool ajoute = false;
  for (uint8_t ligne = 0; ligne < 3; ++ligne) {
    // A copy, since ExtraireAdresse consumes the list and the same options serve for the next
    // resource.
    std::string liste = options_.Adresses(ligne);
    while (!liste.empty()) {
      const std::string adresse = ExtraireAdresse(liste);
      // Only the addresses the user saved among the recipients are used.
      if (adresse.empty() || !connus_ || !connus_->Existe(adresse)) continue;
      // The loop index doubles as the recipient line. Only one name is known for these addresses,
      // so the first name is empty.
      AjouterDestinataire("", connus_->NomDe(adresse), ligne, adresse);
      ajoute = true;
    }
  }
  return ajoute;
}

void TGestionnaireEmailRessource::PreparerCourriers() {
  if (!lot_) {
    // The pieces are dropped here too, so they do not pile up when there is no batch.
    pieces_.clear();
    return;
  }
  // One message at most for each pair of recipient kind and resource: two kinds and three
  // resources give up to six. The pieces are reused for each kind, so they are cleared only at the
  // end.
  for (uint8_t k = 0; k < 8; ++k) {
    if (!((options_.Destinataires >> k) & 1)) continue;
    for (const auto& [r, pieces] : pieces_) {
      // A student's number is not a resource number, so its genre cannot be looked up through
      // TRessource.
      const uint8_t genreRessource = genre_ == kGenreImpEleve ? kGenreImpEleve : GenreImpressionDe(r);
      if (k == kDestinataireEleve || k == kDestinataireProfesseur) {
        if (genre_ == kGenreImpProfesseur) {
          TypeRessourceXi x{};
          if (TRessource::Lire(r, x)) {
            const std::string adresse = Elaguer(x.email.Texte());
            if (!adresse.empty()) {
              AjouterDestinataire(x.prenom.Texte(), x.nom.Texte(), kLigneDirect, adresse);
              PreparerCourrier(kDestinataireProfesseur, r, genreRessource, pieces);
            }
          }
        } else if (genre_ == kGenreImpClasse) {
          // The list may mix classes, TD groups and options; genreRessource, taken from each
          // resource, keeps the right wording for its tags.
          AjouterMembres(k == kDestinataireProfesseur, r, genreRessource, pieces);
        } else if (genre_ == kGenreImpEleve && XiEleve) {
          TPositionXi position(XiEleve);
          if (XiLire(XiEleve, r)) {
            const std::string adresse = Elaguer(EmailEleveCourant());
            if (!adresse.empty()) {
              AjouterDestinataire(PrenomEleveCourant(), NomEleveCourant(), kLigneDirect, adresse);
              PreparerCourrier(kDestinataireEleve, r, genreRessource, pieces);
            }
          }
        }
      } else if (k == kDestinataireResponsableSalle) {
        const std::string adresse = AdresseRessource(r, kGenreImpSalle);
        if (!adresse.empty()) {
          AjouterDestinataire("", NomRessource(r), kLigneDirect, adresse);
          PreparerCourrier(kDestinataireResponsableSalle, r, genreRessource, pieces);
        }
      } else if (k == kDestinataireAutre) {
        // The free addresses receive a separate message for each resource.
        if (AjouterAutresDestinataires()) PreparerCourrier(kDestinataireAutre, r, genreRessource, pieces);
      }
      // Also reached when no recipient was found or AjouterMembres has already ended its message,
      // so Terminer must accept having no current message.
      Terminer();
    }
  }
  pieces_.clear();
}

TResultatEnvoiImpression TGestionnaireEmailRessource::Envoyer() {
  TResultatEnvoiImpression resultat;
  if (!lot_) {
    // Never a silent success: the user is told that nothing was sent.
    resultat = {true, SupImpressionEmail_RS_MessagerieIndisponible.Texte()};
  } else {
    resultat = lot_->Envoyer();
  }
  // An empty message shows no dialog, and the caller still gets the result. The icon follows the
  // error flag.
  if (!resultat.Message.empty())
    AfficherBoiteDeDialogue(true, resultat.Message, SupEmailEmploi_RS_EnvoiEmail.Texte(), false, 0, 0, 0, nullptr,
                            BD_OK, resultat.Erreur ? GB_Alerte : GB_Information);
  return resultat;
}

}  // namespace vt
