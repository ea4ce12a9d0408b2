/*
 * Produces the published site's pages and scripts from the image and grid files found in the kind
 * folders, and also lists, counts and deletes those files. GenererSite drives the whole run: it
 * makes the folder, writes the fixed pages, walks the folders, then writes the scripts that depend
 * on what was found. File names are the source of the index: LireFichier turns each into a record,
 * asking the caller's TypeSourceSite for the label. TrierIndex then puts one resource's files side
 * by side, an order that ScriptRessource and ScriptPeriode need. Labels are escaped when read, so
 * the script writers insert them as they are.
 */
#include "publishing/rules/ProducteurSite.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "foundation/text/Fichiers.h"
#include "printing/rules/grille/Renvois.h"
#include "publishing/rules/GabaritsSite.h"
#include "publishing/rules/NomsSite.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

// Added by Lignes and RemplirDans after each line, so the patterns given to them carry no line
// end.
const char* const kFinLigne = "\r\n";

// Position in the site's order, 0 to 2, with TD groups and options ranked as diplomas. The value 3
// sorts any other kind last, and ScriptRessource skips it.
int32_t RangGenre(TypeGenreRessource genre) {
  const TypeGenreRessource page = GenreDePage(genre);
  for (size_t i = 0; i < GenresAvecPage.size(); ++i)
    if (GenresAvecPage[i] == page) return int32_t(i);
  return 3;
}

std::string Lignes(std::initializer_list<std::string_view> lignes) {
  std::string r;
  for (auto l : lignes) {
    r += l;
    r += kFinLigne;
  }
  return r;
}

// printf-like filling of "%s" in order, for the scripts' entry lines,
// appended to the script being written.
void RemplirDans(std::string& r, std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  // Only the pattern is scanned, never the values, so a label that contains "%s" is written
  // unchanged. Markers beyond the last value stay in the text.
  auto v = valeurs.begin();
  size_t depuis = 0;
  for (size_t i = 0; i + 1 < modele.size() && v != valeurs.end(); ++i)
    if (modele[i] == '%' && modele[i + 1] == 's') {
      r.append(modele, depuis, i - depuis);
      r += *v++;
      // Moves to the "s" and sets the next copy just after it. In "a%sb" the marker is at 1, so
      // copying resumes at 3, on "b".
      depuis = ++i + 1;
    }
  r.append(modele, depuis);
  r += kFinLigne;
}

std::string Remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string r;
  RemplirDans(r, modele, valeurs);
  return r;
}

std::string Remplacer(std::string texte, std::string_view balise, std::string_view valeur) {
  // The search resumes after the inserted value; otherwise a value containing the marker would be
  // replaced without end. The marker must not be empty.
  for (size_t p = texte.find(balise); p != std::string::npos; p = texte.find(balise, p + valeur.size()))
    texte.replace(p, balise.size(), valeur);
  return texte;
}

std::string DossierDuSite(std::string_view cheminIndex) {
  // "site/index.htm" gives "site"; a bare file name gives an empty folder, and the paths built
  // from it are then relative to the current one.
  return fs::path(std::string(cheminIndex)).parent_path().string();
}


// Reads one file of a kind folder into its record; false when it is not
// one of the site's or its resource is gone.
// A resource's label, asked once per walk of a folder: its images follow
// one another.
using TLibellesLus = std::map<uint32_t, std::optional<std::string>>;

bool LireFichier(const fs::directory_entry& entree, TypeGenreRessource genre, const TypeSourceSite& source,
                 bool grille, TLibellesLus& libelles, TypeFichierWeb& f) {
  const std::string nom = entree.path().stem().string();
  const auto lu = LireNomFichierWeb(nom);
  if (!lu || (lu->periode != PeriodeSemaines && lu->periode != PeriodeMois)) return false;
  // An unknown resource leaves an empty entry in the map, so it too is asked for only once,
  // however many files it has.
  auto [it, nouveau] = libelles.try_emplace(lu->ressource);
  if (nouveau && source.libelle) {
    // Escaped here once and for all. Passing the label through TexteScript again would turn its
    // "&" into another entity.
    if (auto l = source.libelle(genre, lu->ressource)) it->second = TexteScript(*l);
  }
  if (!it->second) return false;
  f = TypeFichierWeb{};
  f.genre = genre;
  f.ressource = lu->ressource;
  f.nom = nom;
  f.libelle = *it->second;
  f.codePeriode = nom.substr(nom.size() - 13);
  // Only the supervision shows a file's date, and it shows grid files.
  if (grille) f.dateFichier = TFile::DateModification(entree.path().string());
  // A record carries either weeks or months, never both; SemainesDuFichier and ScriptPeriode tell
  // the two apart by the empty week domain. The month mask keeps 13 bits, one for each month of
  // the school year.
  if (lu->periode == PeriodeSemaines)
    f.semaines = SemainesDuCode(lu->code);
  else
    f.mois = uint16_t(lu->code & 0x1FFF);
  if (grille && source.semainesModifiees) {
    // A grid counts as changed when at least one of its weeks is among the resource's changed
    // weeks. A month file is first converted to weeks.
    const uint64_t communes = SemainesDuFichier(f, source).Semaines() & source.semainesModifiees(f.ressource).Semaines();
    f.modifie = communes != 0;
  }
  return true;
}

// The files of a kind folder with one of the extensions, in name order
// (names in one folder: their strings order them as their paths do).
std::vector<fs::directory_entry> FichiersDuDossier(std::string_view dossierSite, TypeGenreRessource genre,
                                                   std::initializer_list<std::string_view> extensions) {
  std::error_code ec;
  const fs::path dossier = DossierGenre(dossierSite, genre);
  std::vector<fs::directory_entry> entrees;
  if (!fs::is_directory(dossier, ec)) return entrees;
  // An error while walking ends the loop, and the entries found so far are returned.
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string& nom = it->path().native();
    // The suffix is tested on the whole path, so the last condition asks for at least one
    // character of the name before the extension: a file called just ".png" is left out.
    const bool retenu = std::any_of(extensions.begin(), extensions.end(), [&](std::string_view x) {
      return nom.size() > x.size() && std::string_view(nom).substr(nom.size() - x.size()) == x &&
             nom[nom.size() - x.size() - 1] != '/';
    });
    if (retenu && it->is_regular_file(ec)) entrees.push_back(*it);
  }
  std::sort(entrees.begin(), entrees.end(),
            [](const auto& a, const auto& b) { return a.path().native() < b.path().native(); });
  return entrees;
}

template <typename Fn>
void ParcourirDossier(std::string_view dossierSite, TypeGenreRessource genre, std::string_view extension, Fn&& fn) {
  // The list is complete before the first call, so the function may delete files without
  // disturbing the walk.
  for (const auto& e : FichiersDuDossier(dossierSite, genre, {extension})) fn(e);
}

// Kinds in order, then labels; the name keeps one resource's files
// together and in period order when two resources share a label.
void TrierIndex(std::vector<TypeFichierWeb>& index) {
  std::stable_sort(index.begin(), index.end(), [](const TypeFichierWeb& a, const TypeFichierWeb& b) {
    const int32_t ga = RangGenre(a.genre), gb = RangGenre(b.genre);
    if (ga != gb) return ga < gb;
    if (a.libelle != b.libelle) return a.libelle < b.libelle;
    return a.nom < b.nom;
  });
}

}  // namespace

namespace {

// Most texts are plain: nothing to escape, nothing to convert.
bool EstTexteScriptSimple(std::string_view utf8) {
  return std::all_of(utf8.begin(), utf8.end(), [](char c) {
    // The cast matters where char is signed: a byte of an accented letter would be negative there
    // and pass for plain ASCII.
    return static_cast<unsigned char>(c) < 0x80 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\\' &&
           c != '\r' && c != '\n';
  });
}

}  // namespace

std::string TexteScript(std::string_view utf8) {
  if (EstTexteScriptSimple(utf8)) return std::string(utf8);
  std::string r;
  // The backslash is replaced after TexteHTML, which would otherwise escape the "&" of "&#92;". A
  // "\r\n" gives a single "<BR/>", as the "\r" is dropped.
  for (char c : TexteHTML(std::string(utf8))) {
    if (c == '\\')
      r += "&#92;";
    else if (c == '\r')
      continue;
    else if (c == '\n')
      r += "<BR/>";
    else
      r += c;
  }
  // TexteHTML writes the quote as its named entity; a script literal
  // needs it as a reference too, which "&quot;" already is.
  return r;
}

TypeTextesSite TextesSiteTraduits(std::string_view version, std::string_view annee, std::string_view date) {
  TypeTextesSite t;
  t.version = version;
  t.annee = annee;
  t.date = date;
  // Makes each label ready to stand between quotes, so the script functions do not escape it
  // again. The site's address is the exception: ScriptSignature escapes it.
  auto html = [](const TChaineRessource& cle) { return TexteScript(cle.Texte()); };
  t.titre = html(SupWebHeadTitle);
  t.description = html(SupWebMetaDescription);
  t.motsCles = html(SupWebMetaKeyWords);
  t.titrePage = html(SuWebEmploiDuTempsMaj);
  t.miseAJour = html(SuWebMiseAJour);
  t.rechercheParMin = html(SupWebRechercheParMin);
  t.choisirPeriode = html(SupWebChoisirPeriode);
  t.selecPeriode = html(SupWebSelecPeriode);
  t.signature = html(SupWebSignatureQuarloEmploi);
  t.urlSite = "https://www.veltaro.example/";
  t.urlTitre = html(SupWebSignatureUrlTitre);
  t.editeur = html(SupWebSignatureQuarloEditeur);
  for (size_t i = 0; i < GenresAvecPage.size(); ++i) {
    // The pointers are followed unchecked: a kind added to GenresAvecPage needs its three texts in
    // the table of kinds.
    const TypeGenreSite* g = GenreSite(GenresAvecPage[i]);
    t.libelleGenre[i] = html(*g->libelle);
    t.choixGenre[i] = html(*g->choix);
    t.selectionGenre[i] = html(*g->selection);
  }
  return t;
}

TypeDomaineHebdomadaire SemainesDuFichier(const TypeFichierWeb& f, const TypeSourceSite& source) {
  // Months become weeks only if the source can convert them. Without that function a month file
  // yields an empty domain and so is never marked as changed.
  if (!f.semaines.EstVide() || f.mois == 0 || !source.semainesDesMois) return f.semaines;
  return source.semainesDesMois(f.mois);
}

std::string DossierGenre(std::string_view dossierSite, TypeGenreRessource genre) {
  // The kind must have an entry in the table, as the result of GenreSite is used unchecked;
  // student groups have none.
  return (fs::path(std::string(dossierSite)) / GenreSite(genre)->dossier).string();
}

bool SupprimerFichierGrille(std::string_view dossierSite, TypeGenreRessource genre, std::string_view nom) {
  const std::string dossier = DossierGenre(dossierSite, genre);
  const std::string xml = CheminDansDossier(dossier, nom, "xml");
  if (xml.empty()) return false;
  std::string octets;
  TypeFichierGrille grille;
  std::error_code ec;
  // Read before the deletion, because the grid file alone tells which images belong to it.
  const bool lue = LireFichierEntier(xml, octets) && LireFichierGrille(octets, grille);
  // The grid file goes first: one that stays keeps its images, so that the
  // site never lists a timetable whose pictures are gone.
  fs::remove(xml, ec);
  // A grid file that was already absent counts as deleted, since remove reports no error for it.
  // The returned value speaks for the grid file only; a picture that cannot be removed does not
  // change it.
  if (ec || fs::exists(xml, ec)) return false;
  if (lue) {
    // A name that would leave the folder gives an empty path: skipped.
    for (const TypeImagePubliee& image : grille.images)
      if (const std::string png = CheminDansDossier(dossier, image.nom, "png"); !png.empty()) fs::remove(png, ec);
    for (const std::string& gif : grille.imagesGif)
      if (const std::string chemin = CheminDansDossier(dossier, gif, "gif"); !chemin.empty()) fs::remove(chemin, ec);
  }
  return true;
}

std::array<bool, 3> DossiersPresents(std::string_view dossierSite) {
  std::array<bool, 3> r{};
  std::error_code ec;
  // Entry i matches GenresAvecPage[i], and the scripts index it the same way. A folder that cannot
  // be examined counts as absent.
  for (size_t i = 0; i < GenresAvecPage.size(); ++i) r[i] = fs::is_directory(DossierGenre(dossierSite, GenresAvecPage[i]), ec);
  return r;
}

std::vector<TypeFichierWeb> LireIndex(std::string_view dossierSite, const TypeSourceSite& source, bool grilles,
                                      std::optional<TypeGenreRessource> seulGenre) {
  std::vector<TypeFichierWeb> index;
  for (TypeGenreRessource genre : GenresAvecPage) {
    // Compared as given, without GenreDePage: asking for TD groups or options selects no folder,
    // so ask for the diplomas.
    if (seulGenre && *seulGenre != genre) continue;
    // A new map for each kind, because it is keyed by number alone and two kinds may use the same
    // number.
    TLibellesLus libelles;
    ParcourirDossier(dossierSite, genre, grilles ? ".xml" : ".png", [&](const fs::directory_entry& e) {
      TypeFichierWeb f;
      if (LireFichier(e, genre, source, grilles, libelles, f)) index.push_back(std::move(f));
    });
  }
  TrierIndex(index);
  return index;
}

int32_t NombreGrillesModifiees(std::string_view dossierSite, const TypeSourceSite& source, TypeGenreRessource genre) {
  int32_t n = 0;
  TLibellesLus libelles;
  ParcourirDossier(dossierSite, genre, ".xml", [&](const fs::directory_entry& e) {
    TypeFichierWeb f;
    // The true argument asks for grid details; without it the changed mark is never set and the
    // count stays 0.
    if (LireFichier(e, genre, source, true, libelles, f) && f.modifie) ++n;
  });
  return n;
}

std::string ScriptBandeau(const TypeTextesSite& t) {
  return Remplir("var versionVT = \"%s\";", {t.version}) + Remplir("var titrePage = \"%s\";", {t.titrePage}) +
         Remplir("var dateDerniereMaj = \"%s%s\";", {t.miseAJour, t.date});
}

std::string ScriptGenre(const TypeTextesSite& t, const std::array<bool, 3>& presents) {
  std::string r = Remplir("var libChoixGenre = \"%s\";", {t.rechercheParMin}) +
                  Lignes({"var listeGenres = new Array ()"});
  int32_t n = 0;
  for (size_t i = 0; i < GenresAvecPage.size(); ++i) {
    if (!presents[i]) continue;
    // The script array has its own counter so that it has no holes: with only diplomas and rooms
    // present, they get 0 and 1 rather than 1 and 2.
    r += Remplir("listeGenres [%s] = new GenreRessource (\"%s\",\"%s\");",
                 {std::to_string(n++), GenreSite(GenresAvecPage[i])->codeGroupe, t.libelleGenre[i]});
  }
  return r + Lignes({"function GenreRessource (aGenre, aLibelle) {", "  this.genre   = aGenre;",
                     "  this.libelle = aLibelle;", "}"});
}

namespace {

// A diploma's label may end with the seven characters that tell a TD group
// or an option ("_O" or "_T" and five more): the site lists them under the
// diploma's own name.
std::string LibelleRessource(const TypeFichierWeb& f) {
  std::string l = f.libelle;
  if (GenreDePage(f.genre) == TypeGenreRessource::Classe && l.size() >= 7) {
    const std::string_view deux = std::string_view(l).substr(l.size() - 6, 2);
    if (deux == "_O" || deux == "_T") l.resize(l.size() - 7);
  }
  return l;
}

}  // namespace

// Expects images sorted by TrierIndex: a new entry is made whenever the resource differs from the
// previous one, so scattered files would list it twice.
std::string ScriptRessource(const TypeTextesSite& t, const std::array<bool, 3>& presents,
                            const std::vector<TypeFichierWeb>& images) {
  std::string r = Lignes({"var listeChoixRessources = new Array ()", "var listeRessources      = new Array ()"});
  for (size_t i = 0; i < GenresAvecPage.size(); ++i)
    if (presents[i])
      r += Remplir("listeChoixRessources [\"%s\"] = \"%s\";", {GenreSite(GenresAvecPage[i])->codeGroupe, t.choixGenre[i]});
  int32_t n = 0;
  int32_t genrePrecedent = -1;
  const TypeFichierWeb* precedent = nullptr;
  for (const auto& f : images) {
    const int32_t g = RangGenre(f.genre);
    if (g > 2) continue;
    const char* code = GenreSite(GenresAvecPage[size_t(g)])->codeGroupe;
    // The first image of a kind opens its list with the "select" line, whose code "vide" takes the
    // place of a resource key.
    if (g != genrePrecedent) {
      r += Remplir("listeRessources [%s] = new Ressource (\"%s\",\"%s\",\"%s\");",
                   {std::to_string(n++), code, t.selectionGenre[size_t(g)], "vide"});
      genrePrecedent = g;
      precedent = nullptr;
    }
    // One entry for each resource, however many periods it has. The first 11 characters of the
    // name, letter and ten digits, are the key that ScriptPeriode writes with each period.
    if (!precedent || precedent->ressource != f.ressource || precedent->genre != f.genre)
      r += Remplir("listeRessources [%s] = new Ressource (\"%s\",\"%s\",\"%s\");",
                   {std::to_string(n++), code, LibelleRessource(f), f.nom.substr(0, 11)});
    // Points into the caller's list, which does not change during the loop.
    precedent = &f;
  }
  return r + Lignes({"function Ressource (aGenre, aLibelle, aCodage) {", "  this.genre   = aGenre;",
                     "  this.libelle = aLibelle;", "  this.codage  = aCodage;", "}"});
}

std::string ScriptPeriode(const TypeTextesSite& t, const std::vector<TypeFichierWeb>& images,
                          const TypeSourceSite& source) {
  std::string r = Remplir("var libChoixPeriodes = \"%s\";", {t.choisirPeriode}) +
                  Lignes({"var listePeriodes = new Array ()"});
  int32_t n = 0;
  // No increment here: the inner loop moves i to the end of the resource's run of files. That run
  // holds at least one file, so the loop always advances.
  for (size_t i = 0; i < images.size();) {
    size_t fin = i;
    while (fin < images.size() && images[fin].ressource == images[i].ressource && images[fin].genre == images[i].genre)
      ++fin;
    const std::string cle = images[i].nom.substr(0, 11);
    // The "select a period" line is written only when there is a choice; a resource with a single
    // image gets just its period.
    if (fin - i > 1)
      r += Remplir("listePeriodes [%s] = new Periode (\"%s\",\"%s\",\"%s\");",
                   {std::to_string(n++), cle, t.selecPeriode, "vide"});
    for (; i < fin; ++i) {
      const TypeFichierWeb& f = images[i];
      std::string libelle;
      if (f.semaines.EstVide() && f.mois != 0) {
        // Finds the lowest month set: for 0b100, bits 0 and 1 are clear and m stops at 3. The
        // bound of 13 ends the search even if no bit is met.
        int32_t m = 1;
        while (m < 13 && !(f.mois & (1u << (m - 1)))) ++m;
        libelle = source.libelleMois ? source.libelleMois(m) : std::to_string(m);
      } else if (source.libelleSemaines) {
        libelle = source.libelleSemaines(f.semaines);
      }
      // The period label comes straight from the source, unlike the resource labels, and so is
      // escaped here.
      r += Remplir("listePeriodes [%s] = new Periode (\"%s\",\"%s\",\"%s\");",
                   {std::to_string(n++), cle, TexteScript(libelle), f.nom});
    }
  }
  return r + Lignes({"function Periode (aCle, aLibelle, aCodage) {", "  this.cleRess = aCle;",
                     "  this.libelle = aLibelle;", "  this.codage  = aCodage;", "}"});
}

std::string ScriptGrille(const std::vector<std::pair<TypeFichierWeb, TypeFichierGrille>>& grilles) {
  // Written in place: the script of a site holds every image's notes. Its
  // room is reserved from what it will hold (each entry line's fixed text
  // and its values), so that the text is not moved again as it grows: with
  // a guess per image it was copied whole once or twice a site.
  std::string r = Lignes({"var listeGrilles = new Array ()"});
  // Only an estimate: a text that outgrows it is still written correctly, at the cost of a move.
  size_t taille = 1024;
  for (const auto& g : grilles)
    for (const auto& image : g.second.images) {
      taille += 192 + 2 * image.nom.size();
      for (const auto& bloc : image.renvois) {
        taille += 192 + bloc.police.size() + bloc.titre.size();
        for (const auto& ligne : bloc.lignes) taille += 64 + ligne.size() + ligne.size() / 4;
      }
    }
  r.reserve(taille);
  // A plain text is written as it is, without a copy; the others through
  // TexteScript.
  std::string tampon;
  // The returned view may point into the shared buffer, which the next call overwrites. Use at
  // most one such result in each RemplirDans call, and do not keep one across another call.
  auto script = [&tampon](std::string_view texte) -> std::string_view {
    if (EstTexteScriptSimple(texte)) return texte;
    tampon = TexteScript(texte);
    return tampon;
  };
  int32_t n = 0;
  for (const auto& [f, contenu] : grilles) {
    const char* dossier = GenreSite(GenreDePage(f.genre))->dossier;
    for (const auto& image : contenu.images) {
      // The name becomes part of an image path in the script. Skipping it before anything is
      // written leaves neither stray notes nor a gap in the numbering.
      if (!EstNomFichierSimple(image.nom)) continue;
      // Each image needs its own array: script objects hold references, so a reused array would
      // show the last image's notes everywhere. The same goes for the lines of each block below.
      RemplirDans(r, "var listeRenvois = new Array ();", {});
      int32_t b = 0;
      for (const auto& bloc : image.renvois) {
        RemplirDans(r, "var lignesRenvoi = new Array ();", {});
        int32_t l = 0;
        for (const auto& ligne : bloc.lignes) {
          // The array index starts at 0, the number shown with the line at 1.
          RemplirDans(r, "lignesRenvoi [%s] = new Lignes  (\"%s\",\"%s\");",
                      {std::to_string(l), std::to_string(l + 1), script(ligne)});
          ++l;
        }
        RemplirDans(r, "var fontRenvoi = new Font (\"%s\",\"%s\");", {script(bloc.police), std::to_string(bloc.taille)});
        RemplirDans(r, "listeRenvois [%s] = new Renvois (\"%s\",lignesRenvoi, fontRenvoi);",
                    {std::to_string(b++), script(bloc.titre)});
      }
      // Escaped once and used twice below, as both uses can share the same view of the buffer.
      const std::string_view nom = script(image.nom);
      RemplirDans(r, "listeGrilles [%s] = new Grille  (\"%s\",\"%s/%s.png\",listeRenvois);",
                  {std::to_string(n++), nom, dossier, nom});
    }
  }
  r += Lignes({"function Grille (aCle, aNom, aRenvois) {", "  this.cleGrille   = aCle;",
                     "  this.nomFichier  = aNom;", "  this.renvois     = aRenvois;", "}",
                     "function Renvois (aTitre, aLignes, aPolice) {", "  this.titre  = aTitre;",
                     "  this.lignes = aLignes;", "  this.police = aPolice;", "}",
                     "function Lignes (aNumero, aTexte) {", "  this.numero = aNumero;", "  this.texte  = aTexte;", "}",
                     "function Font (aNom, aTaille) {", "  this.nom = aNom;", "  this.taille = aTaille;", "}"});
  return r;
}

std::string ScriptSignature(const TypeTextesSite& t) {
  return Remplir("var Signature = \"%s\";", {t.signature}) + Remplir("var SigUrlSite = \"%s\";", {TexteScript(t.urlSite)}) +
         Remplir("var SigUrlTitre = \"%s\";", {t.urlTitre}) + Remplir("var SigQuarloEditeur = \"%s\";", {t.editeur});
}

namespace {

// The replacements run one after another on the whole page, so a marker contained in an earlier
// value is filled by a later pass.
std::string RemplacerBalises(std::string page, const TypeTextesSite& t) {
  page = Remplacer(std::move(page), "#TITRE", t.titre);
  page = Remplacer(std::move(page), "#ANNEE", t.annee);
  page = Remplacer(std::move(page), "#VERSION_VT", t.version);
  page = Remplacer(std::move(page), "#DESCRIPTION_VT", t.description);
  return Remplacer(std::move(page), "#KEYWORDS_VT", t.motsCles);
}

}  // namespace

std::string PageIndex(const TypeTextesSite& t) { return RemplacerBalises(std::string(GabaritIndex()), t); }

std::string PageGenre(const TypeTextesSite& t, TypeGenreRessource genre) {
  // Going through GenreDePage gives TD groups and options the diplomas' entry; their own has a
  // null group code, which could not be inserted.
  const TypeGenreSite* g = GenreSite(GenreDePage(genre));
  return Remplacer(RemplacerBalises(std::string(GabaritGenre()), t), "#GROUPE", g->codeGroupe);
}

// In one read of its size: a stream read by character costs more than the
// parse of a grid file.
bool LireFichierEntier(const std::string& chemin, std::string& octets) {
  // If the file does not open, the caller's text is left untouched. After a read error it holds
  // what was read before the error, so use it only on true.
  FILE* f = std::fopen(chemin.c_str(), "rb");
  if (!f) return false;
  octets.clear();
  char tampon[65536];
  size_t n = 0;
  while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) octets.append(tampon, n);
  // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
  // before the file is closed.
  const bool erreur = std::ferror(f) != 0;
  std::fclose(f);
  return !erreur;
}

// The kind given decides only which folder is created; the pages and scripts cover all the kinds.
// A failed write does not stop the run: the other files are still attempted and the result is
// false.
bool GenererSite(std::string_view cheminIndex, TypeGenreRessource genre, const TypeTextesSite& textes,
                 const TypeSourceSite& source, TypeEchecEcritureSite* echec) {
  const std::string dossier = DossierDuSite(cheminIndex);
  const TypeGenreSite* g = GenreSite(GenreDePage(genre));
  auto noter = [&](const std::string& chemin) {
    // Saved first, since later library calls may change errno. Only the first failure is recorded,
    // so the caller must pass a structure whose file name is empty.
    const int cause = errno;
    if (echec && echec->fichier.empty()) *echec = {chemin, std::strerror(cause)};
  };
  // Done before DossiersPresents is called, so that a kind published for the first time already
  // appears in the lists. Nothing has been written yet if this returns.
  if (!g || !TDirectory::Creer(DossierGenre(dossier, g->genre))) return false;
  bool ok = true;
  // The site's files replace the former ones together, the folder flushed
  // once: on a shared disk that flush after each file was most of the run.
  TRemplacementsFichiers fichiers;
  auto ecrireChemin = [&](const std::string& chemin, std::string_view contenu) {
    if (fichiers.Ecrire(chemin, contenu)) return;
    noter(chemin);
    ok = false;
  };
  auto ecrire = [&](std::string_view nom, std::string_view contenu) {
    ecrireChemin((fs::path(dossier) / std::string(nom)).string(), contenu);
  };
  ecrireChemin(std::string(cheminIndex), PageIndex(textes));
  for (TypeGenreRessource k : GenresAvecPage) ecrire(std::string(GenreSite(k)->dossier) + ".htm", PageGenre(textes, k));
  ecrire("_style.css", FeuilleStyle());
  ecrire("_impression.css", FeuilleImpression());
  ecrire("_affichage.js", ScriptAffichage());
  ecrire("_bandeau.js", ScriptBandeau(textes));
  // The same snapshot serves _genre.js and _ressource.js, so both scripts name the same kinds.
  const auto presents = DossiersPresents(dossier);
  ecrire("_genre.js", ScriptGenre(textes, presents));
  ecrire("_signature.js", ScriptSignature(textes));
  // One walk of each kind folder gives both indexes, each label asked once;
  // the grid files' dates and changes are the supervision's, not read here.
  std::vector<TypeFichierWeb> images, grilles;
  for (TypeGenreRessource k : GenresAvecPage) {
    TLibellesLus libelles;
    const std::vector<fs::directory_entry> fichiers = FichiersDuDossier(dossier, k, {".png", ".xml"});
    images.reserve(images.size() + fichiers.size());
    for (const auto& e : fichiers) {
      TypeFichierWeb f;
      // Images and grid files come from one list and are told apart by extension. They share the
      // label map, so a resource with both is asked for once.
      const bool grille = e.path().native().ends_with(".xml");
      if (LireFichier(e, k, source, false, libelles, f)) (grille ? grilles : images).push_back(std::move(f));
    }
  }
  // The files arrive by kind and name; this puts them in label order, which is the order shown in
  // the lists.
  TrierIndex(images);
  TrierIndex(grilles);
  ecrire("_ressource.js", ScriptRessource(textes, presents, images));
  ecrire("_periode.js", ScriptPeriode(textes, images, source));
  std::vector<std::pair<TypeFichierWeb, TypeFichierGrille>> contenus;
  for (const auto& f : grilles) {
    std::string octets;
    TypeFichierGrille contenu;
    const fs::path chemin = fs::path(DossierGenre(dossier, f.genre)) / (f.nom + ".xml");
    // A grid file that cannot be read or parsed is left out of _grille.js and does not make the
    // run fail.
    if (LireFichierEntier(chemin, octets) && LireFichierGrille(octets, contenu))
      contenus.emplace_back(f, std::move(contenu));
  }
  ecrire("_grille.js", ScriptGrille(contenus));
  ecrire("_infos.xml", EcrireInfos(textes.version, textes.annee));
  // Must follow the last write, as it completes the replacement of the files. A failure already
  // recorded by noter is kept, being the earlier one.
  if (!fichiers.Terminer()) {
    const TRemplacementsFichiers::TEchec& premier = fichiers.Echecs().front();
    if (echec && echec->fichier.empty()) *echec = {premier.fichier, std::strerror(premier.cause)};
    ok = false;
  }
  return ok;
}

}  // namespace vt
