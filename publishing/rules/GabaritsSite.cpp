/*
 * Holds the fixed texts of a static site: two page templates, two style sheets and the script that
 * draws the bands and the grid in the browser. The templates carry #NAME marks, still unfilled
 * here, and empty cells that the script finds by id. Drawing runs as a chain: choosing a kind
 * fills the resource list, its first resource fills the period list, and the first period shows
 * its grid and the signature. When a list has no match, "vide" is passed on and clears what
 * follows. Ids, class names and function names are shared between these texts and must change
 * together.
 */
#include "publishing/rules/GabaritsSite.h"

#include "publishing/rules/ProducteurSite.h"

namespace vt {

namespace {

// The head shared by every page; the index page adds the title and kind
// band scripts, which the kind pages do without.
#define VT_ENTETE_DEBUT                                                                           \
  "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"                          \
  "<html>\r\n<head>\r\n"                                                                          \
  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\" />\r\n"          \
  "<title>#TITRE</title>\r\n"                                                                     \
  "<meta name=\"author\" content=\"VELTARO\" />\r\n"                                              \
  "<meta name=\"copyright\" content=\"#ANNEE, VELTARO\" />\r\n"                                   \
  "<meta name=\"versionvt\" content=\"#VERSION_VT\" />\r\n"                                       \
  "<meta name=\"description\" content=\"#DESCRIPTION_VT\" />\r\n"                                 \
  "<meta name=\"keywords\" content=\"#KEYWORDS_VT\" />\r\n"                                       \
  "<link rel=\"stylesheet\" type=\"text/css\" href=\"_impression.css\" media=\"print\" />\r\n"    \
  "<link rel=\"stylesheet\" type=\"text/css\" href=\"_style.css\" />\r\n"                         \
  "<script type=\"text/javascript\" src=\"_affichage.js\"></script>\r\n"

// The scripts loaded here come after "_affichage.js", which is harmless because that one only
// defines functions; they read the data variables once the body's onload runs, when the scripts of
// the head have been executed. The head is cut in two so that the index page can put its own
// scripts in between. Macros are used because the compiler joins neighbouring literals into one
// constant. Each backslash must stay the last character of its line.
#define VT_ENTETE_FIN                                                                             \
  "<script type=\"text/javascript\" src=\"_ressource.js\"></script>\r\n"                          \
  "<script type=\"text/javascript\" src=\"_periode.js\"></script>\r\n"                            \
  "<script type=\"text/javascript\" src=\"_grille.js\"></script>\r\n"                             \
  "<script type=\"text/javascript\" src=\"_signature.js\"></script>\r\n"                          \
  "</head>\r\n"

// Closes the table, the body and the document, so it has to come last, after a template has opened
// its own table. The band and signature rows carry the class that the print sheet hides; the grid
// row does not, which leaves the grid and its footnotes on paper.
#define VT_LIGNES_RESSOURCE                                                                              \
  "<tr class=\"nePasImprimer fondBleuVert\"><td><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">" \
  "<tr><td id=\"bandeauRessource\"></td><td id=\"bandeauPeriode\"></td></tr></table></td></tr>\r\n"       \
  "<tr><td id=\"grille\"></td></tr>\r\n"                                                                  \
  "<tr class=\"nePasImprimer\"><td id=\"signature\"></td></tr>\r\n"                                       \
  "</table>\r\n</body>\r\n</html>\r\n"

// At load, AfficherPage fills only the title and kind bands. The resource, period and grid cells
// stay empty until a kind is clicked, which calls composerBandeauRessource with that kind's code.
constexpr std::string_view kIndex =
    VT_ENTETE_DEBUT
    "<script type=\"text/javascript\" src=\"_bandeau.js\"></script>\r\n"
    "<script type=\"text/javascript\" src=\"_genre.js\"></script>\r\n" VT_ENTETE_FIN
    "<body onload=\"AfficherPage()\">\r\n"
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n"
    "<tr class=\"nePasImprimer fondBleuMarine\"><td id=\"bandeauPage\"></td></tr>\r\n"
    "<tr class=\"nePasImprimer fondBleuMarine\"><td id=\"bandeauGenre\"></td></tr>\r\n" VT_LIGNES_RESSOURCE;

// Opens directly on one kind and starts the chain at the resource band. AfficherPage could not be
// used here: the page lacks the "bandeauPage" and "bandeauGenre" cells, and getElementById would
// return null for them. The #GROUPE mark sits in a quoted script string inside an attribute, so
// its replacement must contain no quotes; the script compares it with the `genre` of each
// resource.
constexpr std::string_view kGenre =
    VT_ENTETE_DEBUT VT_ENTETE_FIN
    "<body leftmargin=\"0\" topmargin=\"0\" onload=\"composerBandeauRessource('#GROUPE')\">\r\n"
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n" VT_LIGNES_RESSOURCE;

// Classes are meant to be combined: the "titre emploi" cell takes its colour from the first and
// its size from the second. Weight, alignment and font family are set in the grouped rules at the
// end, so a new class may have to be added there as well. Footnote blocks get their font from an
// inline style written by the script, and these rules only centre the numbers and embolden the
// titles.
constexpr std::string_view kStyle =
    "body { background-color: #FFFFFF; margin: 0; cursor: default; }\r\n"
    ".marges { padding: 5px; }\r\n"
    ".fondBleuMarine { background-color: #006699; }\r\n"
    ".fondBleuVert { background-color: #99CCCC; }\r\n"
    ".espaceGauche { padding-left: 30px; }\r\n"
    ".titre { color: #FFFFFF; vertical-align: middle; }\r\n"
    ".emploi { font-size: 14px; }\r\n"
    ".date { font-size: 10px; text-align: right; }\r\n"
    ".genre { text-decoration: underline; cursor: pointer; }\r\n"
    ".choix { color: #006666; vertical-align: middle; }\r\n"
    ".signature { font-size: 10px; }\r\n"
    ".titreRenvoi, .emploi, .recherche, .genre, .choix { font-weight: bold; }\r\n"
    ".centrer, .signature, .genre { text-align: center; }\r\n"
    "select, .choix, .genre, .recherche { font-size: 12px; }\r\n"
    "select, .signature, .choix, .titre { font-family: Verdana, Geneva, Arial, Helvetica, sans-serif; }\r\n";

// The pages link this sheet for print only, and before the general one. With selectors of equal
// weight the later sheet wins, so a `display` given to "nePasImprimer" or a `width` given to
// "impressionImage" in the general sheet would undo these rules.
constexpr std::string_view kImpression =
    ".nePasImprimer { display: none; }\r\n"
    ".impressionImage { width: 100%; }\r\n";

// The page builds its bands from the data scripts' variables; texts there
// are already HTML, so they are set as markup.
constexpr std::string_view kAffichage = R"JS(function AfficherPage () {
  composerBandeauTitre ();
  composerBandeauGenre ();
}

function composerBandeauTitre () {
  document.getElementById ("bandeauPage").innerHTML =
    '<table class="marges" width="100%"><tr><td class="titre emploi">' + titrePage +
    '</td><td class="titre date">' + dateDerniereMaj + '</td></tr></table>';
}

function composerBandeauGenre () {
  var html = '<table class="marges"><tr><td class="titre recherche">' + libChoixGenre + '</td>';
  for (var i = 0; i < listeGenres.length; i++)
    html += '<td class="titre genre espaceGauche" onclick="composerBandeauRessource(\'' +
            listeGenres [i].genre + '\')">' + listeGenres [i].libelle + '</td>';
  document.getElementById ("bandeauGenre").innerHTML = html + '</tr></table>';
}

function composerBandeauRessource (aGenre) {
  var premier = null;
  var html = '<table class="marges"><tr><td class="choix">' + (listeChoixRessources [aGenre] || "") +
             '</td><td><select id="choixRessource" onchange="composerBandeauPeriode(this.value)">';
  for (var i = 0; i < listeRessources.length; i++) {
    if (listeRessources [i].genre != aGenre) continue;
    if (premier == null) premier = listeRessources [i].codage;
    html += '<option value="' + listeRessources [i].codage + '">' + listeRessources [i].libelle + '</option>';
  }
  document.getElementById ("bandeauRessource").innerHTML = html + '</select></td></tr></table>';
  composerBandeauPeriode (premier == null ? "vide" : premier);
}

function composerBandeauPeriode (aCle) {
  var zone = document.getElementById ("bandeauPeriode");
  if (aCle == "vide") {
    zone.innerHTML = "";
    composerGrille ("vide");
    return;
  }
  var premier = null;
  var html = '<table class="marges"><tr><td class="choix espaceGauche">' + libChoixPeriodes +
             '</td><td><select id="choixPeriode" onchange="composerGrille(this.value)">';
  for (var i = 0; i < listePeriodes.length; i++) {
    if (listePeriodes [i].cleRess != aCle) continue;
    if (premier == null) premier = listePeriodes [i].codage;
    html += '<option value="' + listePeriodes [i].codage + '">' + listePeriodes [i].libelle + '</option>';
  }
  zone.innerHTML = html + '</select></td></tr></table>';
  composerGrille (premier == null ? "vide" : premier);
}

function composerGrille (aCle) {
  var zone = document.getElementById ("grille");
  if (aCle == "vide") {
    zone.innerHTML = "";
    return;
  }
  var html = "";
  for (var i = 0; i < listeGrilles.length; i++) {
    if (listeGrilles [i].cleGrille != aCle) continue;
    var grille = listeGrilles [i];
    html = '<table class="marges"><tr><td><img class="impressionImage" src="' + grille.nomFichier + '" alt=""></td></tr></table>';
    for (var b = 0; b < grille.renvois.length; b++) {
      var bloc = grille.renvois [b];
      html += '<table class="marges" style="font-family:' + bloc.police.nom + ';font-size:' + bloc.police.taille +
              'pt"><tr><td class="titreRenvoi" colspan="2">' + bloc.titre + '</td></tr>';
      for (var l = 0; l < bloc.lignes.length; l++)
        html += '<tr><td class="centrer">(' + bloc.lignes [l].numero + ')</td><td>' + bloc.lignes [l].texte + '</td></tr>';
      html += '</table>';
    }
    break;
  }
  zone.innerHTML = html;
  composerSignature (aCle);
}

function composerSignature (aCle) {
  document.getElementById ("signature").innerHTML =
    '<span class="signature">' + Signature + ' - <a href="' + SigUrlSite + '" title="' + SigUrlTitre + '">' +
    SigQuarloEditeur + '</a></span>';
}
)JS";

}  // namespace

// The views returned here and below point to constants that last as long as the program, so a
// caller may keep them without copying.
std::string_view GabaritIndex() { return kIndex; }
std::string_view GabaritGenre() { return kGenre; }
// Neither sheet contains marks to fill: each "#" in this one begins a colour.
std::string_view FeuilleStyle() { return kStyle; }
std::string_view FeuilleImpression() { return kImpression; }
// The data scripts must agree on keys: a period's `cleRess` equals a resource's `codage`, and a
// grid's `cleGrille` equals a period's `codage`. Resource "R1" thus lists the periods whose
// `cleRess` is "R1"; if the first has `codage` "P3", the first grid with `cleGrille` "P3" is shown
// and later ones are ignored. Lines end in a bare line feed here, as the raw literal keeps the
// source's breaks, while the other texts spell out "\r\n".
std::string_view ScriptAffichage() { return kAffichage; }

}  // namespace vt
