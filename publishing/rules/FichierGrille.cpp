/*
 * Turns a TypeFichierGrille into XML bytes and back with pugixml. Writing builds the tree, saves
 * it as UTF-8 and converts the result to ISO-8859-1 under a declaration added by hand. Reading
 * loads the three option sets, lets Corriger fill in what older files kept elsewhere, then gathers
 * the images. The list of GIF images is read but never written, so it disappears once a file is
 * written again.
 */
#include "publishing/rules/FichierGrille.h"

#include <sstream>

#include <pugixml.hpp>

#include "foundation/serialisation/EntitesSgml.h"

namespace vt {

namespace {

// pugixml's own Latin-1 output puts "?" for characters it cannot hold, so the text is saved as
// UTF-8 and converted afterwards. Its declaration is suppressed because the one added here must
// name the final encoding.
std::string Enregistrer(const pugi::xml_document& doc) {
  std::ostringstream flux;
  doc.save(flux, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  std::string declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\r\n";
  return declaration + Utf8VersLatin1AvecReferences(flux.str());
}

// A value already in the target wins. Nested sets are refused, which is why Corriger copies the
// font key by key.
void CopierSiAbsent(const TProprietes& source, TProprietes& cible, std::string_view chemin, std::string_view vers) {
  TypeValeurProp v;
  if (source.Chercher(chemin, v) && !cible.Existe(vers) && v.genre != tvProprietes) cible.DefinirValeur(vers, v);
}

// Files of older programs kept the orientation in the report set, the
// footnote options in a printable set, and the first and last days in place
// of the list of days.
void Corriger(TypeFichierGrille& f, const pugi::xml_node& publication) {
  CopierSiAbsent(*f.rapport, *f.image, "Orientation", "Orientation");
  if (pugi::xml_node imprimable = publication.child("Imprimable")) {
    TProprietes ancien;
    TSauvegardeurXML::Charger(ancien, imprimable);
    CopierSiAbsent(ancien, *f.grille, "EstRenvoisParBloc", "EstRenvoisParBloc");
    CopierSiAbsent(ancien, *f.grille, "GestionRenvois", "GestionRenvois");
    if (ancien.Existe("Police") && !f.grille->Existe("Police")) {
      for (const char* cle : {"Nom", "TailleMin", "TailleSouhaitee"})
        CopierSiAbsent(ancien, *f.grille, std::string("Police.") + cle, std::string("Police.") + cle);
    }
  }
  // Days 1 and 5 give the entries Jour1 to Jour5 holding 1 to 5. The limit of seven turns keeps a
  // damaged range from filling the set, and an end before the start adds nothing.
  if (f.grille->Existe("RenduGrille.JourDebut") && f.grille->Existe("RenduGrille.JourFin")) {
    const int32_t debut = f.grille->LireInteger("RenduGrille.JourDebut", 0);
    const int32_t fin = f.grille->LireInteger("RenduGrille.JourFin", -1);
    for (int32_t j = debut; j <= fin && j - debut < 7; ++j)
      f.grille->DefinirValeur("RenduGrille.JoursUtiles.Jour" + std::to_string(j), ValeurPropDepuisInteger(j));
  }
}

}  // namespace

std::string Utf8VersLatin1AvecReferences(std::string_view utf8) {
  // The XML table knows only the basic entities: every other character
  // ISO-8859-1 lacks becomes a numeric reference.
  static const TEntitesXml entites;
  TFragmentSgml fragment(entites);
  fragment.SetUtf8(utf8);
  // 28591 is the code page number of ISO-8859-1: "é" becomes the single byte E9, while "€" is
  // written "&#8364;".
  return fragment.GetTexte(28591);
}

std::string EcrireFichierGrille(const TypeFichierGrille& f) {
  pugi::xml_document doc;
  pugi::xml_node racine = doc.append_child("Document");
  pugi::xml_node base = racine.append_child("ParametreBase");
  pugi::xml_node jours = base.append_child("JoursOuvres");
  for (int32_t j : f.joursOuvres) jours.append_child("JourVT").append_attribute("no") = j;
  pugi::xml_node grille = base.append_child("Grille");
  grille.append_attribute("PlacesParJour") = f.placesParJour;
  grille.append_attribute("PlacesParHeure") = f.placesParHeure;
  pugi::xml_node publication = racine.append_child("ParametrePublication");
  TSauvegardeurXML::Sauvegarder(*f.rapport, publication.append_child("Rapport"));
  TSauvegardeurXML::Sauvegarder(*f.grille, publication.append_child("Grille"));
  TSauvegardeurXML::Sauvegarder(*f.image, publication.append_child("Image"));
  pugi::xml_node liste = racine.append_child("ListeFichierPNG");
  for (const auto& image : f.images) {
    pugi::xml_node png = liste.append_child("FichierPng");
    png.append_attribute("nom") = image.nom.c_str();
    for (const auto& bloc : image.renvois) {
      pugi::xml_node renvois = png.append_child("Renvois");
      renvois.append_attribute("titre") = bloc.titre.c_str();
      renvois.append_attribute("fontNom") = bloc.police.c_str();
      renvois.append_attribute("fontTaille") = bloc.taille;
      // Line numbers come from the position in the list. The reader ignores them and trusts
      // document order, so the lines must be written in sequence.
      int32_t numero = 1;
      for (const auto& ligne : bloc.lignes) {
        pugi::xml_node l = renvois.append_child("Ligne");
        l.append_attribute("numero") = numero++;
        l.text() = ligne.c_str();
      }
    }
  }
  return Enregistrer(doc);
}

bool LireFichierGrille(std::string_view octets, TypeFichierGrille& f) {
  // The declared encoding is detected while loading, so the strings taken from the tree are UTF-8
  // again.
  pugi::xml_document doc;
  if (!doc.load_buffer(octets.data(), octets.size(), pugi::parse_default | pugi::parse_declaration,
                       pugi::encoding_auto))
    return false;
  pugi::xml_node racine = doc.child("Document");
  if (!racine) return false;
  // Reset only once the root is found: after a false result the caller's structure is as it was.
  // The fresh one owns three empty sets, so the pointers used below are not null.
  f = TypeFichierGrille{};
  // Absent nodes need no test here: pugixml gives null nodes, whose loops are empty and whose
  // numbers read as 0.
  pugi::xml_node base = racine.child("ParametreBase");
  for (pugi::xml_node j : base.child("JoursOuvres").children("JourVT")) f.joursOuvres.push_back(j.attribute("no").as_int());
  f.placesParJour = base.child("Grille").attribute("PlacesParJour").as_int();
  f.placesParHeure = base.child("Grille").attribute("PlacesParHeure").as_int();
  pugi::xml_node publication = racine.child("ParametrePublication");
  if (pugi::xml_node n = publication.child("Rapport")) TSauvegardeurXML::Charger(*f.rapport, n);
  if (pugi::xml_node n = publication.child("Grille")) TSauvegardeurXML::Charger(*f.grille, n);
  if (pugi::xml_node n = publication.child("Image")) TSauvegardeurXML::Charger(*f.image, n);
  // Has to follow the three loads, because it fills in only what they left absent.
  Corriger(f, publication);
  for (pugi::xml_node png : racine.child("ListeFichierPNG").children("FichierPng")) {
    TypeImagePubliee image;
    image.nom = png.attribute("nom").as_string();
    for (pugi::xml_node r : png.children("Renvois")) {
      TypeBlocRenvois bloc;
      bloc.titre = r.attribute("titre").as_string();
      bloc.police = r.attribute("fontNom").as_string();
      bloc.taille = r.attribute("fontTaille").as_int();
      for (pugi::xml_node l : r.children("Ligne")) bloc.lignes.emplace_back(l.text().as_string());
      image.renvois.push_back(std::move(bloc));
    }
    f.images.push_back(std::move(image));
  }
  for (pugi::xml_node gif : racine.child("ListeFichierGIF").children())
    f.imagesGif.emplace_back(gif.attribute("nom").as_string());
  return true;
}

std::string EcrireInfos(std::string_view version, std::string_view copyright) {
  pugi::xml_document doc;
  pugi::xml_node v = doc.append_child("Document").append_child("Veltaro");
  // pugixml wants a terminated string, which a string_view does not promise. The temporary lives
  // until the end of the statement, by which time the attribute has its own copy.
  v.append_attribute("Version") = std::string(version).c_str();
  v.append_attribute("Copyright") = std::string(copyright).c_str();
  return Enregistrer(doc);
}

}  // namespace vt
