#pragma once
// The SGML and XML text layer: entity tables, entity-aware Unicode strings
// (texts for HTML pages, mails and XML files, with special characters written
// as entities and characters a code page lacks as numeric entities), the
// escaping of text nodes, and the helpers that build XML documents.

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/services/Resultat.h"
#include "foundation/object/Exceptions.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/ChaineUnicode.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EntiteSgml_RS_EntiteNonTerminee_SD, "Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d")
VT_TEXTE(EntiteSgml_RS_EntiteHorsBorne_SSD, "L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d")
VT_TEXTE(EntiteSgml_RS_EntiteInconnue_S, "L'entité '%s' est inconnue")
VT_TEXTE(UtilitaireXML_RS_CreationDocument, "Impossible de créer un objet IXMLDocument")
VT_TEXTE(UtilitaireXML_RS_AjoutNoeud_S, "L'ajout du noeud %s à échoué")
VT_TEXTE(UtilitaireXML_RS_AjoutElement_S, "L'ajout de l'element %s à échoué")

// An entity table: code points and the texts of their named entities ("&amp;").
class TEntitesSgml : public TObject {
  VT_CLASSE(TEntitesSgml, TObject)
 public:
  // The four basic entities: &quot; &amp; &lt; &gt;.
  TEntitesSgml();

  // The named entity of a code point, or nullptr.
  const std::string* Entite(uint32_t codePoint) const;
  // The code point of a named entity ("&eacute;"); false when unknown.
  bool CodePoint(std::string_view entite, uint32_t& codePoint) const;
  int32_t Nombre() const noexcept { return int32_t(entites_.size()); }

  // Every named entity replaced by its numeric form "&#233;"; numeric
  // entities are checked and left in place. Raises EConvertError for an
  // unterminated, invalid or unknown entity.
  std::string VersNumeriques(std::string_view texte) const;
  // Every numeric entity whose code point has a name replaced by the name.
  std::string VersNommees(std::string_view texte) const;
  std::u16string VersNommeesW(std::u16string_view texte) const;

 protected:
  void Ajouter(uint32_t codePoint, std::string entite);

 private:
  std::unordered_map<uint32_t, std::string> entites_;
  std::unordered_map<std::string, uint32_t> codes_;
};

// Adds &apos;.
class TEntitesXml : public TEntitesSgml {
  VT_CLASSE(TEntitesXml, TEntitesSgml)
 public:
  TEntitesXml();
};

// The 252 character entity references of HTML 4.01.
class TEntitesHtml : public TEntitesSgml {
  VT_CLASSE(TEntitesHtml, TEntitesSgml)
 public:
  TEntitesHtml();
};

// The shared HTML table, made at its first use (from the main thread).
const TEntitesHtml& EntitesHtml();

// Frees the shared HTML table at the end of the program.
class TEntitesHtmlParDefaut : public TClasseFinalisable {
  VT_CLASSE(TEntitesHtmlParDefaut, TClasseFinalisable)
 public:
  static void Finaliser();
};

// "&" "<" ">" (and, when asked, the double quote) as entities.
std::string Echapper(std::string_view texte, bool avecGuillemets);
// The four entities &amp; &lt; &gt; &quot; decoded in one pass from left to
// right; other entities stay as they are.
std::string Desechapper(std::string_view texte);

// SGML text: its code-page form holds entities, its UTF-8 form real
// characters above 127. Characters a code page lacks become entities.
class TFragmentSgml : public TChaineUnicode {
  VT_CLASSE(TFragmentSgml, TChaineUnicode)
 public:
  // The table is not owned and must outlive the fragment.
  explicit TFragmentSgml(const TEntitesSgml& entites) : entites_(&entites) {}
  explicit TFragmentSgml(const TEntitesSgml&& temporaire) = delete;

  // The UTF-8 form with the four basic entities decoded.
  std::string Utf8Decode();
  // Utf8Decode in a code page, by the plain conversion.
  std::string TexteDecode(int32_t pageDeCode);

  const TEntitesSgml& Entites() const noexcept { return *entites_; }

 protected:
  std::u16string VersUnicode(std::string_view octets, int32_t pageDeCode) const override;
  std::string DepuisUnicode(std::u16string_view texte, int32_t pageDeCode) const override;
  std::string VersUtf8(std::string_view octets, int32_t pageDeCode) const override;
  std::string DepuisUtf8(std::string_view utf8, int32_t pageDeCode) const override;

 private:
  const TEntitesSgml* entites_;
};

// A text node: set from plain text, which it escapes.
class TNoeudTexteSgml : public TFragmentSgml {
  VT_CLASSE(TNoeudTexteSgml, TFragmentSgml)
 public:
  TNoeudTexteSgml(const TEntitesSgml& entites, bool avecGuillemets)
      : TFragmentSgml(entites), avecGuillemets_(avecGuillemets) {}
  bool AvecGuillemets() const noexcept { return avecGuillemets_; }

  void SetTexte(int32_t pageDeCode, std::string_view textePlain) {
    TChaineUnicode::SetTexte(pageDeCode, Echapper(textePlain, avecGuillemets_));
  }
  void SetUtf8(std::string_view textePlain) { TChaineUnicode::SetUtf8(Echapper(textePlain, avecGuillemets_)); }

 private:
  bool avecGuillemets_;
};

// Building XML documents (over pugixml). Each operation that can fail answers
// nil on success and, on failure, a TErreurStatut with the status 68.
class TUtilitaireXML : public TClasseNonInstanciable {
  VT_CLASSE(TUtilitaireXML, TClasseNonInstanciable)
 public:
  static constexpr uint32_t StatutEchec = 68;

  static IPtr<IResultat> CreerDocument(std::unique_ptr<pugi::xml_document>& document);
  // Declaration with the version and the encoding, then the root element.
  static IPtr<IResultat> InitialiserDocument(pugi::xml_document& document, std::string_view racine,
                                             pugi::xml_node& elementRacine, std::string_view encodage = "UTF-8",
                                             std::string_view version = "1.0");
  static IPtr<IResultat> AjouterNoeud(pugi::xml_node parent, std::string_view nom, pugi::xml_node& noeud);
  // A child element whose text content is the text.
  static IPtr<IResultat> AjouterElement(pugi::xml_node parent, std::string_view nom, std::string_view texte);
  // Whether a text is a valid element or attribute name.
  static bool NomValide(std::string_view nom);
};

}  // namespace vt
