#pragma once
// Every e-mail of the program as one text: a tree of MIME parts with header
// words encoded as RFC 2047 asks, an HTML body in US-ASCII, inline images,
// attachments and, for printouts, a printable MHTML copy attached. The SMTP
// client sends that text line by line without any further encoding.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

class TClientSmtp;
using TDateTime = double;

VT_TEXTE(Mime_RS_VersionImprimable, "Version imprimable.mhtml")

// ---- Text rules of mails -------------------------------------------------------------------

// Base64 of RFC 2045: 72 characters a line, each line ended by CR LF.
std::string EncoderBase64(std::string_view octets);
void EncoderBase64Dans(std::string_view octets, std::string& sortie);
// One header line with its non-ASCII words written as RFC 2047 "Q" words in
// UTF-8: neighbouring words joined into one when the plain stretch between
// them is cheap, a double quote encoded with them, and no encoded word
// longer than 75 characters (a longer run goes on folded lines).
std::string EncoderEntete(std::string_view ligne);
// Control characters (CR and LF among them) become blanks: a subject, a name
// or a file name never starts a header line of its own.
std::string SansSautDeLigne(std::string_view texte);
// "&", "<" and ">" as entities.
std::string EchapperHtml(std::string_view texte);
// The text after the first full stop, empty without one.
std::string ExtensionFichier(std::string_view nom);
// The content type of a lower-case extension ("application/octet-stream"
// for any other).
std::string TypeMime(std::string_view extension);
// The text as a quoted string, its quotes and backslashes escaped.
std::string ChaineCitee(std::string_view texte);
// "\"Name First\" <address>", the names that are empty left out, only
// "<address>" without names: whatever the names hold, one mailbox.
std::string FormaterAdresse(const std::string& nom, const std::string& prenom, const std::string& adresse);
// A mailbox made by FormaterAdresse as a header writes it: a name outside
// US-ASCII as encoded words (unquoted), any other unchanged.
std::string AdresseEnEntete(const std::string& boite);
// The HTML head of a page titled so (the title escaped).
std::string EnteteHtml(const std::string& titre);
std::string PiedHtml();
// Every CR LF of the text as "<BR>".
std::string TexteEnHtml(std::string_view texte);
// A UTF-8 text in US-ASCII, every other character as an HTML character
// reference (named when the shared table names it).
std::string HtmlEnAscii(std::string_view html);
// A file name with its letters, without the characters a header parameter
// or a file system refuses.
std::string NomPieceJointe(std::string_view nom);
// The same in US-ASCII (accents dropped, other characters "?"): the
// identifier of a part its body's HTML names.
std::string IdentifiantPartie(std::string_view nom);
// A header parameter: name="value" in US-ASCII, the RFC 2231 form
// (name*=utf-8''..., in numbered sections when long) otherwise.
std::string ParametreEntete(std::string_view cle, std::string_view valeur);
// "Date" header value: "Tue, 5 Mar 2024 14:03:09 +0100".
std::string DateRfc822(TDateTime date);

// ---- Parts ------------------------------------------------------------------------------------

class TObjetMime {
 public:
  TObjetMime(const std::string& typeContenu, const std::string& encodage);
  virtual ~TObjetMime();
  TObjetMime(const TObjetMime&) = delete;
  TObjetMime& operator=(const TObjetMime&) = delete;

  std::vector<std::string> Entetes;  // "Name: value", the content type first
  std::string Corps;
  std::string Frontiere;
  bool Reduire = false;

  TObjetMime& AjouterPartie(const std::string& typeContenu, const std::string& encodage);
  int32_t NombreParties() const noexcept { return int32_t(parties_.size()); }
  TObjetMime& Partie(int32_t i) const { return *parties_.at(size_t(i)); }

  // The part as text, the extra header lines after its own, "MIME-Version"
  // first when asked.
  std::string Ecrire(const std::vector<std::string>* extra, bool versionMime) const;
  void EcrireDans(std::string& sortie, const std::vector<std::string>* extra, bool versionMime) const;

 private:
  std::vector<std::unique_ptr<TObjetMime>> parties_;
};

// A stand-alone MHTML document: a related part around one HTML page.
class TDocumentMhtml : public TObjetMime {
 public:
  explicit TDocumentMhtml(const std::string& frontiere);
  void DefinirCorps(const std::string& html);
};

enum TypeDestinataires : uint8_t { DEST_A = 0, DEST_Copie = 1, DEST_CopieCachee = 2 };

class TCourrierHtml : public TObjetMime {
 public:
  explicit TCourrierHtml(const std::string& frontiere);

  std::vector<std::string>& Destinataires(TypeDestinataires genre) { return destinataires_[genre]; }
  std::string Sujet;
  std::string Logiciel;
  std::string Identifiant;
  TDateTime DateEnvoi = 0;

  TObjetMime& PartieCorps() const { return Partie(0); }
  void DefinirCorps(const std::string& html);
  // An attachment part (its body the bytes in base64; no bytes for nullptr).
  TObjetMime& AjouterPieceJointe(const std::string* octets, const std::string& nomFichier);
  // Writes the whole mail into the client: its text, its recipients.
  virtual void Preparer(TClientSmtp& client);

 private:
  std::vector<std::string> destinataires_[3];
};

// A mail whose body shows images carried in it.
class TCourrierImagesHtml : public TCourrierHtml {
 public:
  explicit TCourrierImagesHtml(const std::string& suffixe);
  std::string CorpsHtml;
  std::string HtmlImages;
  void AjouterImage(const std::string& octets, const std::string& typeContenu, bool pleineLargeur,
                    const std::string& legende, const std::string& texteAlternatif, const std::string& identifiant);
  // Builds the HTML body from the caller's fragment and the images.
  virtual void Finaliser();

 protected:
  static std::string BlocImage(bool pleineLargeur, const std::string& legende, const std::string& texteAlternatif,
                               const std::string& identifiant);
  // The image as a base64 part of the container, named by its attachment
  // name (inline in the mail's body); its HTML block.
  static std::string ImageDans(TObjetMime& conteneur, bool enLigne, const std::string& octets,
                               const std::string& typeContenu, bool pleineLargeur, const std::string& legende,
                               const std::string& texteAlternatif, const std::string& identifiant);
};

// The same with a printable MHTML copy of the images attached.
class TCourrierImagesHtmlMhtml : public TCourrierImagesHtml {
 public:
  explicit TCourrierImagesHtmlMhtml(const std::string& suffixe);
  TDocumentMhtml Document;
  std::string NomFichierMhtml;
  std::string HtmlImagesMhtml;
  void DefinirNomFichierMhtml(const std::string& nom) { NomFichierMhtml = NomPieceJointe(nom); }
  void AjouterImageMhtml(const std::string& octets, const std::string& typeContenu, bool pleineLargeur,
                         const std::string& legende, const std::string& texteAlternatif,
                         const std::string& identifiant);
  void Finaliser() override;
};

}  // namespace vt
