/*
 * Turns a support request record into one HTML mail with an optional attachment and sends it. The
 * page is built as a string: table rows escape their values, and the description goes through a
 * chain of its own that turns its line ends into tags. Sending does not run the completeness
 * check, so a caller that wants its codes calls it first. The title serves both as the page
 * heading and as the mail's subject.
 */
#include "messaging/rules/CourrierAssistance.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/services/IdentiteProduit.h"
#include "foundation/text/LoginCrypte.h"
#include "foundation/text/Utilitaires.h"
#include "messaging/rules/EnvoiCourriers.h"

namespace vt {

namespace {

// Only the value is escaped; the label goes in as it stands, so it must already be valid HTML.
std::string Rangee(const std::string& libelle, const std::string& valeur) {
  return "   <TR>\r\n      <TD>" + libelle + "</TD>\r\n      <TD><B>" + EchapperHtml(valeur) +
         "</B></TD>\r\n   </TR>\r\n";
}

}  // namespace

void DefinirTelephone(TCourrierAssistance& courrier, const std::string& texte) {
  courrier.Telephone.clear();
  // Only the space character is dropped: "01 23-45" is stored as "0123-45".
  for (char c : texte)
    if (c != ' ') courrier.Telephone += c;
}

std::string TelephoneAffiche(const TCourrierAssistance& courrier) {
  const std::string t = SansBlancsAutour(courrier.Telephone);
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    r += t[i];
    // Odd indexes close a pair, so "01234" gives "01 23 4", and an even length ends with a blank:
    // "0123" gives "01 23 ".
    if (i % 2 == 1) r += ' ';
  }
  return r;
}

int32_t VerifierCourrierAssistance(const TCourrierAssistance& c) {
  std::error_code erreur;
  // An empty base name is accepted, since a request may concern no base. The error_code form makes
  // a path that can't be examined count as missing instead of throwing.
  if (!c.NomFichierBase.empty() && !std::filesystem::is_regular_file(c.NomFichierBase, erreur)) return 1;
  // The first failing test decides the code, so a request lacking both description and telephone
  // answers 2, not 4.
  if (SansBlancsAutour(c.Description).empty()) return 2;
  if (SansBlancsAutour(c.NomExpediteur).empty()) return 3;
  if (SansBlancsAutour(c.Telephone).empty()) return 4;
  if (SansBlancsAutour(c.AdresseDestinataire).empty()) return 5;
  return 0;
}

std::string TitreCourrierAssistance(const TypeVersion& logiciel) {
  return logiciel.Nom.Texte() + " - " + CourrierAssistance_RS_SAV.Texte();
}

std::string PageCourrierAssistance(const TCourrierAssistance& c, const TypeVersion& logiciel) {
  std::string page = EnteteHtml(TitreCourrierAssistance(logiciel));
  if (!c.Contact.empty())
    page += "<Table>\r\n" + Rangee(CourrierAssistanceContact.Texte(), c.Contact) + "</Table>\r\n<br>\r\n";
  page += "<Table>\r\n";
  if (!SansBlancsAutour(c.NomEtablissement).empty())
    page += Rangee(CourrierAssistanceEtablissement.Texte(), c.NomEtablissement);
  page += Rangee(CourrierAssistanceExpediteur.Texte(), c.NomExpediteur);
  page += Rangee(CourrierAssistanceLigne.Texte() + " " +
                     (c.LigneDirecte ? CourrierAssistanceDirecte.Texte() : CourrierAssistanceStandard.Texte()) + " :",
                 TelephoneAffiche(c));
  page += "</Table>\r\n<br><br>\r\n";
  page += "<B>" + EchapperHtml(SansBlancsAutour(ConstruireTexteVersion(logiciel, true, {}, 2))) + "</B>\r\n";
  page += "<Table>\r\n";
  page += Rangee(CourrierAssistanceVersionLogiciel.Texte(), ConstruireTexteVersion(logiciel, true, {}, 4));
  page += "</Table>\r\n<br><br>\r\n";
  page += CourrierAssistanceDescription.Texte() + "\r\n<br>\r\n";
  // Order matters: line ends become CRLF so that the loop below finds them all, and escaping comes
  // before the <br> tags are added, or the tags would show as text. The entity pass comes before
  // the cut, which thus measures the lengthened text.
  std::string description = HtmlEnAscii(EchapperHtml(ConvertirSautsDeLigne(c.Description, SDL_CRLF)));
  std::string avecBr;
  for (size_t p = 0;;) {
    const size_t q = description.find("\r\n", p);
    // With "a\r\nb", the first turn copies "a", adds the tag and moves p to 3; the second finds no
    // line end, copies "b" and stops.
    avecBr.append(description, p, q == std::string::npos ? std::string::npos : q - p);
    if (q == std::string::npos) break;
    avecBr += "<br>\r\n";
    p = q + 2;
  }
  // No line of the mail may pass 998 characters.
  const std::string coupe = CouperTexteEnLignes("<B>" + avecBr + "</B>\r\n", 998, SDL_CRLF);
  page += "<B>" + coupe + "</B>\r\n";
  page += PiedHtml();
  return page;
}

IPtr<IResultat> EnvoyerCourrierAssistance(const TCourrierAssistance& c, const TypeVersion& logiciel) {
  TEnvoiCourriersHtml lot(logiciel.Nom.Texte(), "Version " + EnTexte(logiciel, false, 4, {}));
  TCourrierHtml& courrier = lot.NouveauCourrier();
  courrier.Destinataires(DEST_A).push_back("<" + SansBlancsAutour(c.AdresseDestinataire) + ">");
  courrier.Sujet = TitreCourrierAssistance(logiciel);
  courrier.DefinirCorps(HtmlEnAscii(PageCourrierAssistance(c, logiciel)));
  if (!c.PieceJointe.empty()) {
    std::ifstream flux(c.PieceJointe, std::ios::binary);
    // An attachment that can't be opened ends the call with an error carrying its path, before
    // anything is sent.
    if (!flux) return NouvelleErreur(c.PieceJointe);
    std::ostringstream octets;
    octets << flux.rdbuf();
    const std::string contenu = octets.str();
    courrier.AjouterPieceJointe(&contenu, std::filesystem::path(c.PieceJointe).filename().string());
  }
  return lot.Envoyer();
}

}  // namespace vt
