/*
 * Keeps an event journal as one HTML page that filters and sorts itself in the browser: a fixed
 * head carries the scripts, and each event is a script line appended after it. Ecrire drives the
 * work: it checks the category and the level, makes the folder and the page when missing, rotates
 * a page grown past its limit, then has the line escaped, converted to Windows-1252 and appended.
 * The append stream stays open between events, so whatever moves or recreates the page closes it
 * first. TSingletonJournalEvenements shares one journal, created on demand.
 */
#include "foundation/services/JournalEvenements.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "foundation/services/DossiersApplication.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

// The page: its scripts collect the events that the lines after it add, then
// show them with filters once loaded. Texts reach the page through
// createTextNode only, so no event can add markup.
constexpr std::string_view PageEnTete = R"HTML(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<HTML>
<HEAD>
<META http-equiv="Content-Type" content="text/html; charset=windows-1252">
<TITLE>Journal d'évènements</TITLE>
<STYLE type="text/css">
body { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; color: #000000; background-color: #FFFFFF; }
.hide { display: none; }
.information { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 12px; font-weight: bold; color: #990000; }
.saisie { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; }
.saisietexte { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding-right: 8px; }
.bouton { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; font-weight: bold; }
.case { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; }
.contenu { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding: 2px 4px; border-bottom: 1px solid #C0C0C0; vertical-align: top; }
.contenuborddroit { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding: 2px 4px; border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0; vertical-align: top; }
.contenubordgauche { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding: 2px 4px; border-bottom: 1px solid #C0C0C0; border-left: 1px solid #C0C0C0; vertical-align: top; }
.contenuvide { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding: 8px; text-align: center; font-style: italic; }
.titre { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 13px; font-weight: bold; color: #1F3F6F; margin-top: 14px; }
.titrebord { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; font-weight: bold; padding: 3px 6px; border-right: 1px solid #FFFFFF; }
.titretableau { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; font-weight: bold; color: #FFFFFF; background-color: #1F3F6F; padding: 3px 6px; cursor: pointer; text-align: left; }
.recapitulatif { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; border: 1px solid #C0C0C0; background-color: #F3F3F3; }
.recapitulatiftitre { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; font-weight: bold; padding: 3px 6px; }
.recapitulatifvaleur { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; padding: 3px 6px; }
</STYLE>
<SCRIPT type="text/javascript">
var Evenements = [];
var Colonnes = ["ProcessID", "Catégorie", "Priorité", "Description", "Detail", "Date", "Heure"];
var ColonneTri = 5;
var TriDecroissant = true;

function Nombre(texte) { var n = parseInt(texte, 10); return isNaN(n) ? 0 : n; }

function Instant(AStringDate, AStringTime) {
  var d = String(AStringDate).split("/"), t = String(AStringTime).split(":");
  return new Date(Nombre(d[2]), Nombre(d[1]) - 1, Nombre(d[0]), Nombre(t[0]), Nombre(t[1]), Nombre(t[2]), Nombre(t[3])).getTime();
}

function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  Evenements.push({ ordre: Evenements.length, instant: Instant(AStringDate, AStringTime),
    valeurs: [String(AProcessID), String(ACategorie), String(APriorite), String(AInfos), String(ADetail), String(AStringDate), String(AStringTime)] });
}

function Element(nom, classe, texte) {
  var e = document.createElement(nom);
  if (classe) e.className = classe;
  if (texte !== undefined) e.appendChild(document.createTextNode(texte));
  return e;
}

function Option(liste, valeur, texte) {
  var o = document.createElement("option");
  o.value = valeur;
  o.appendChild(document.createTextNode(texte));
  liste.appendChild(o);
}

function RemplirFiltre(id, colonne) {
  var liste = document.getElementById(id), vues = {}, valeurs = [], i;
  Option(liste, "", "(Tous)");
  for (i = 0; i < Evenements.length; i++) {
    var v = Evenements[i].valeurs[colonne];
    if (!vues.hasOwnProperty(v)) { vues[v] = true; valeurs.push(v); }
  }
  valeurs.sort();
  for (i = 0; i < valeurs.length; i++) Option(liste, valeurs[i], valeurs[i]);
}

function Deux(n) { return (n < 10 ? "0" : "") + n; }

function RemplirNombres(liste, min, max, choisi) {
  for (var n = min; n <= max; n++) Option(liste, String(n), Deux(n));
  liste.value = String(choisi);
}

// A date and time chooser: day, month, year, hour and minute.
function RemplirDate(prefixe, instant) {
  var d = new Date(instant), annees = document.getElementById(prefixe + "Annee"), vues = {}, i;
  RemplirNombres(document.getElementById(prefixe + "Jour"), 1, 31, d.getDate());
  RemplirNombres(document.getElementById(prefixe + "Mois"), 1, 12, d.getMonth() + 1);
  for (i = 0; i < Evenements.length; i++) {
    var a = new Date(Evenements[i].instant).getFullYear();
    if (!isNaN(a) && !vues.hasOwnProperty(a)) { vues[a] = true; Option(annees, String(a), String(a)); }
  }
  if (!vues.hasOwnProperty(d.getFullYear())) Option(annees, String(d.getFullYear()), String(d.getFullYear()));
  annees.value = String(d.getFullYear());
  RemplirNombres(document.getElementById(prefixe + "Heure"), 0, 23, d.getHours());
  RemplirNombres(document.getElementById(prefixe + "Minute"), 0, 59, d.getMinutes());
}

function LireDate(prefixe) {
  function v(nom) { return Nombre(document.getElementById(prefixe + nom).value); }
  return new Date(v("Annee"), v("Mois") - 1, v("Jour"), v("Heure"), v("Minute"), 0, 0).getTime();
}

function Comparer(a, b) {
  var r = 0;
  if (ColonneTri == 5 || ColonneTri == 6) r = a.instant - b.instant;
  else if (ColonneTri == 0) r = Nombre(a.valeurs[0]) - Nombre(b.valeurs[0]);
  else r = a.valeurs[ColonneTri] < b.valeurs[ColonneTri] ? -1 : (a.valeurs[ColonneTri] > b.valeurs[ColonneTri] ? 1 : 0);
  if (TriDecroissant) r = -r;
  if (r == 0) r = b.instant - a.instant;
  return r != 0 ? r : a.ordre - b.ordre;
}

function Trier(colonne) {
  TriDecroissant = colonne == ColonneTri ? !TriDecroissant : (colonne == 5 || colonne == 6);
  ColonneTri = colonne;
  Afficher();
}

function Afficher() {
  var f0 = document.getElementById("filtreProcessID").value, f1 = document.getElementById("filtreCategorie").value,
      f2 = document.getElementById("filtrePriorite").value, debut = LireDate("debut"), fin = LireDate("fin") + 59999;
  var choisis = [], i, c;
  for (i = 0; i < Evenements.length; i++) {
    var e = Evenements[i];
    if (f0 && e.valeurs[0] != f0) continue;
    if (f1 && e.valeurs[1] != f1) continue;
    if (f2 && e.valeurs[2] != f2) continue;
    if (e.instant < debut || e.instant > fin) continue;
    choisis.push(e);
  }
  choisis.sort(Comparer);
  var corps = document.getElementById("lignes");
  while (corps.firstChild) corps.removeChild(corps.firstChild);
  if (choisis.length == 0) {
    var vide = Element("tr"), cellule = Element("td", "contenuvide", "Aucun évènement");
    cellule.colSpan = Colonnes.length;
    vide.appendChild(cellule);
    corps.appendChild(vide);
  }
  var fond = "#F3F3F3", precedent = null;
  for (i = 0; i < choisis.length; i++) {
    var cle = choisis[i].valeurs[ColonneTri];
    if (cle !== precedent) { fond = fond == "#FFFFFF" ? "#F3F3F3" : "#FFFFFF"; precedent = cle; }
    var ligne = Element("tr");
    ligne.style.backgroundColor = fond;
    for (c = 0; c < Colonnes.length; c++) {
      var classe = c == 0 ? "contenubordgauche" : (c == Colonnes.length - 1 ? "contenuborddroit" : "contenu");
      var td = Element("td", classe), lignes = choisis[i].valeurs[c].split("\n");
      for (var k = 0; k < lignes.length; k++) {
        if (k > 0) td.appendChild(document.createElement("br"));
        td.appendChild(document.createTextNode(lignes[k]));
      }
      ligne.appendChild(td);
    }
    corps.appendChild(ligne);
  }
  document.getElementById("nombre").firstChild.nodeValue = choisis.length + " / " + Evenements.length;
}

function Initialisation () {
  var entete = document.getElementById("entetes"), premier = Infinity, dernier = -Infinity, i;
  for (i = 0; i < Colonnes.length; i++) {
    var th = Element("th", "titretableau", Colonnes[i]);
    th.onclick = (function (c) { return function () { Trier(c); }; })(i);
    entete.appendChild(th);
  }
  for (i = 0; i < Evenements.length; i++) {
    if (isNaN(Evenements[i].instant)) continue;
    if (Evenements[i].instant < premier) premier = Evenements[i].instant;
    if (Evenements[i].instant > dernier) dernier = Evenements[i].instant;
  }
  if (premier == Infinity) { premier = dernier = new Date().getTime(); }
  RemplirFiltre("filtreProcessID", 0);
  RemplirFiltre("filtreCategorie", 1);
  RemplirFiltre("filtrePriorite", 2);
  RemplirDate("debut", premier);
  RemplirDate("fin", dernier);
  document.getElementById("page").className = "";
  Afficher();
}
</SCRIPT>
</HEAD>
<BODY onload="Initialisation ()">
<DIV id="page" class="hide">
<P class="titre">Choisissez les filtres à appliquer sur les évènements du journal :</P>
<TABLE class="recapitulatif" cellspacing="0">
<TR><TD class="recapitulatiftitre">ProcessID</TD><TD class="recapitulatifvaleur"><SELECT id="filtreProcessID" class="saisie"></SELECT></TD></TR>
<TR><TD class="recapitulatiftitre">Catégorie</TD><TD class="recapitulatifvaleur"><SELECT id="filtreCategorie" class="saisie"></SELECT></TD></TR>
<TR><TD class="recapitulatiftitre">Priorité</TD><TD class="recapitulatifvaleur"><SELECT id="filtrePriorite" class="saisie"></SELECT></TD></TR>
<TR><TD class="recapitulatiftitre">Date de début</TD><TD class="recapitulatifvaleur"><SELECT id="debutJour" class="saisie"></SELECT> / <SELECT id="debutMois" class="saisie"></SELECT> / <SELECT id="debutAnnee" class="saisie"></SELECT> <SELECT id="debutHeure" class="saisie"></SELECT> : <SELECT id="debutMinute" class="saisie"></SELECT></TD></TR>
<TR><TD class="recapitulatiftitre">Date de  fin</TD><TD class="recapitulatifvaleur"><SELECT id="finJour" class="saisie"></SELECT> / <SELECT id="finMois" class="saisie"></SELECT> / <SELECT id="finAnnee" class="saisie"></SELECT> <SELECT id="finHeure" class="saisie"></SELECT> : <SELECT id="finMinute" class="saisie"></SELECT></TD></TR>
<TR><TD class="recapitulatiftitre"></TD><TD class="recapitulatifvaleur"><INPUT type="button" class="bouton" value="Valider" onclick="Afficher ()"> <SPAN id="nombre" class="saisietexte"> </SPAN></TD></TR>
</TABLE>
<P class="titre">Liste des évènements correspondants aux filtres appliqués :</P>
<TABLE cellspacing="0" width="100%">
<THEAD><TR id="entetes"></TR></THEAD>
<TBODY id="lignes"></TBODY>
</TABLE>
</DIV>
<NOSCRIPT><P class="information">Pour afficher le journal d'évènements vous devez activer le Javascript.</P></NOSCRIPT>
</BODY>
</HTML>
)HTML";

// ASCII and 0xA0 to 0xFF have the same value in Windows-1252, so they need no trial. The others
// are converted, and a result of "?" means no equivalent; a real question mark cannot be mistaken
// for it, having passed the first test.
bool RepresentableEn1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return true;
  std::string utf8;
  AjouterCodePoint(utf8, cp);
  return Utf8VersCp1252(utf8) != "?";
}

// Writes a fixed number of digits, highest first, four bits each: 0x3C on 2 digits takes the
// shifts 4 and 0 and gives "3C". Bits above the digits asked are dropped.
void AjouterHex(std::string& s, const char* prefixe, uint32_t valeur, int chiffres) {
  static constexpr char hex[] = "0123456789ABCDEF";
  s += prefixe;
  for (int i = chiffres - 1; i >= 0; --i) s += hex[(valeur >> (4 * i)) & 0xF];
}

// A file that cannot be examined counts as 0 bytes, which keeps Ecrire from rotating it.
int64_t TailleSurDisque(const std::string& chemin) {
  struct stat etat {};
  return ::stat(chemin.c_str(), &etat) == 0 ? int64_t(etat.st_size) : 0;
}

}  // namespace

// The date and time of an event, taken once so that the rotation's own
// event and the triggering one carry the same.
struct TJournalEvenements::Instant {
  std::string date;   // short date, dd/mm/yyyy
  std::string heure;  // hh:mm:ss:z, milliseconds without leading zeros
  std::string pourSauvegarde;  // dd_mm_yy__hh_mm_ss_zzz

  // All three texts come from a single reading of the clock, so the date cannot belong to one side
  // of midnight and the time to the other.
  static Instant Maintenant() {
    using namespace std::chrono;
    auto instant = system_clock::now();
    auto secondes = floor<seconds>(instant);
    // What is left after the whole seconds, hence 0 to 999.
    int ms = int(duration_cast<milliseconds>(instant - secondes).count());
    std::time_t t = system_clock::to_time_t(secondes);
    std::tm l{};
    localtime_r(&t, &l);
    Instant r;
    r.date = Format("%.2d/%.2d/%.4d", {l.tm_mday, l.tm_mon + 1, l.tm_year + 1900});
    // The precision pads with zeros, except for the milliseconds: 5 ms after 09:07:03 gives
    // "09:07:03:5". The page splits on the colons and reads each piece as an integer, so the 5 is
    // again 5 ms.
    r.heure = Format("%.2d:%.2d:%.2d:%d", {l.tm_hour, l.tm_min, l.tm_sec, ms});
    // No slash or colon here, since this text goes into a file name.
    r.pourSauvegarde = Format("%.2d_%.2d_%.2d__%.2d_%.2d_%.2d_%.3d",
                              {l.tm_mday, l.tm_mon + 1, l.tm_year % 100, l.tm_hour, l.tm_min, l.tm_sec, ms});
    return r;
  }
};

// Empty arguments select the defaults. Making the folder and the page is left to Ecrire, so a
// journal that receives no event writes no page.
TJournalEvenements::TJournalEvenements(std::string_view repertoire, std::string_view sousRepertoire,
                                       std::string_view nomFichier)
    : TObjetInterfacable(nullptr, false) {
  std::string racine = repertoire.empty() ? RepertoireDonneesUtilisateur() : std::string(repertoire);
  repertoire_ = TPath::Combiner(racine, sousRepertoire.empty() ? std::string_view("JournalEvenements") : sousRepertoire);
  if (!nomFichier.empty()) nomFichier_ = nomFichier;
  repertoireTemporaire_ = RepertoireTemporaire();
  // Registered at construction because Pivoter takes the label of its own event from this
  // category.
  AjouterCategorie("Interne", "Interne", 1, 1, true, "Interne");
}

TJournalEvenements::~TJournalEvenements() { Fermer(); }

void TJournalEvenements::AjouterCategorie(const std::string& nom, const std::string& libelle, uint32_t niveau,
                                          int32_t valeur, bool drapeau, const std::string& texte) {
  // A category already registered under this name is freed and replaced, so a pointer obtained
  // earlier from Categorie for that name must not be kept across this call.
  categories_[nom].reset(new TCategorie(nom, libelle, niveau, valeur, drapeau, texte));
}

// Uses find rather than the index operator, so asking for an unknown name adds no empty entry. The
// journal keeps ownership of the category returned.
const TCategorie* TJournalEvenements::Categorie(const std::string& nom) const {
  auto it = categories_.find(nom);
  return it == categories_.end() ? nullptr : it->second.get();
}

std::string TJournalEvenements::CheminFichier() const { return TPath::Combiner(repertoire_, nomFichier_ + extension_); }

// This head must come before the event lines: each of them calls AjouterEvenement as soon as the
// browser reads it, and the page displays the collected events only in its onload handler.
std::string_view TJournalEvenements::EnTete() { return PageEnTete; }

// Makes a text fit between double quotes in the page's script, and chooses escapes so that the
// later conversion to Windows-1252 loses no character. What remains unescaped has a place in that
// code page; the rest is written in plain ASCII digits that the script decodes.
std::string TJournalEvenements::Echapper(std::string_view texte) {
  std::string r;
  r.reserve(texte.size() + 8);
  for (size_t i = 0; i < texte.size();) {
    // Moves i past the character read, which is why the loop has no increment of its own.
    char32_t cp = LireCodePoint(texte, i);
    switch (cp) {
      case '\\': r += "\\\\"; break;
      case '"': r += "\\\""; break;
      case '\'': r += "\\'"; break;
      // "<" written as an escape, so that no text can close the script
      // ("</SCRIPT>") or open a comment in it.
      case '<': r += "\\x3C"; break;
      case '\r':
        // CR LF, CR alone and LF alone each become a single line break; without this step a CR LF
        // would show as two. The page splits its cells on that break.
        if (i < texte.size() && texte[i] == '\n') ++i;
        r += "\\n";
        break;
      case '\n': r += "\\n"; break;
      // The Unicode line and paragraph separators end a line in older JavaScript, which would cut
      // the string literal in two.
      case 0x2028: case 0x2029: AjouterHex(r, "\\u", uint32_t(cp), 4); break;
      default:
        if (cp < 0x20 || cp == 0x7F) {
          AjouterHex(r, "\\x", uint32_t(cp), 2);
        } else if (RepresentableEn1252(cp)) {
          AjouterCodePoint(r, cp);
        } else if (cp > 0xFFFF) {
          // Beyond the file's code page: the script reads it back as it was.
          char32_t v = cp - 0x10000;
          AjouterHex(r, "\\u", uint32_t(0xD800 + (v >> 10)), 4);
          AjouterHex(r, "\\u", uint32_t(0xDC00 + (v & 0x3FF)), 4);
        } else {
          AjouterHex(r, "\\u", uint32_t(cp), 4);
        }
    }
  }
  return r;
}

// Writes one event, or does nothing when the category is unknown or its level too low. The order
// matters: the page must exist before its size is measured, and the rotation must be over before
// the event is appended, so that the event lands in the new page.
void TJournalEvenements::Ecrire(const std::string& categorie, const std::string& priorite,
                                const std::string& description, const std::string& detail, uint32_t niveau) {
  try {
    const TCategorie* c = Categorie(categorie);
    // The event's level must not exceed the category's: a category at level 1 lets an event of
    // level 1 through and drops one of level 2.
    if (!c || c->Niveau < niveau) return;
    std::string chemin = CheminFichier();
    std::error_code ec;
    // create_directory makes the last folder only, so its parent must already exist. A failure
    // goes into ec instead of throwing.
    if (!fs::is_directory(repertoire_, ec)) fs::create_directory(repertoire_, ec);
    if (!TFile::Existe(chemin)) {
      // A stream left open on a file removed meanwhile would write nowhere.
      Fermer();
      // Converted because the head declares windows-1252 as its charset; the accented titles would
      // be misread as UTF-8 bytes.
      TFile::EcrireEnRemplacant(chemin, Utf8VersCp1252(EnTete()));
    }
    Instant instant = Instant::Maintenant();
    int64_t taille = TailleSurDisque(chemin);
    // The size is compared before the event is added and must be strictly above the limit, so a
    // page can exceed it by the length of its last event. The size on disk is up to date because
    // Ajouter flushes after each line.
    if (taille > tailleMaximale_) Pivoter(chemin, instant);
    EcrireEvenement(chemin, c->Libelle, priorite, description, detail, instant);
  } catch (...) {
    // A journal failure never reaches the caller: the event is lost.
  }
}

// Builds and appends the line without checking level or size. Ecrire calls it after those checks,
// and Pivoter calls it directly, so the rotation's own event cannot start another rotation.
void TJournalEvenements::EcrireEvenement(const std::string& chemin, const std::string& libelle,
                                         const std::string& priorite, const std::string& description,
                                         const std::string& detail, const Instant& instant) {
  std::string ligne = "<SCRIPT>AjouterEvenement (\"";
  // The order is that of the parameters of AjouterEvenement in the page's script; a value moved
  // here would land in another column and another filter.
  const std::string valeurs[] = {std::to_string(::getpid()), libelle, priorite, description, detail,
                                 instant.date, instant.heure};
  for (size_t i = 0; i < std::size(valeurs); ++i) {
    // Closes one string and opens the next; the first opening quote comes from the line's start
    // and the last closing quote from its end.
    if (i > 0) ligne += "\", \"";
    ligne += Echapper(valeurs[i]);
  }
  ligne += "\");</SCRIPT>";
  Ajouter(chemin, Utf8VersCp1252(ligne));
}

// Moves the full page aside, starts a new one and records the move in it, then trims the backups.
// The triggering event follows from Ecrire with the same instant; the page breaks such ties by
// order of arrival, so the rotation's event stays ahead of it when sorted by date.
void TJournalEvenements::Pivoter(const std::string& chemin, const Instant& instant) {
  // An open stream follows a renamed file, so without this the next events would go into the
  // backup.
  Fermer();
  std::string sauvegarde =
      TPath::Combiner(repertoire_, prefixeSauvegarde_ + "_" + Instant::Maintenant().pourSauvegarde + extension_);
  // Moved aside in one step: the backup is the whole journal or nothing. A
  // journal that cannot be moved keeps growing rather than being lost.
  std::error_code ec;
  fs::rename(chemin, sauvegarde, ec);
  // The caller still appends its event to the old page, reopening the stream, and the next event
  // tries the rotation again since the size is still over the limit.
  if (ec) return;
  TFile::EcrireEnRemplacant(chemin, Utf8VersCp1252(EnTete()));
  const TCategorie* interne = Categorie("Interne");
  EcrireEvenement(chemin, interne ? interne->Libelle : "Interne", I_JournalEvenements_RS_PrioriteInfo.Texte(),
                  "Taille maximale atteinte", "Sauvegarde dans le fichier : " + sauvegarde, instant);
  SupprimerSauvegardeAncienne();
}

// Removes at most one backup, which balances the one each rotation adds. The backup just made is
// counted: with a limit of 3, the fourth makes the oldest go.
void TJournalEvenements::SupprimerSauvegardeAncienne() {
  std::vector<fs::directory_entry> sauvegardes;
  std::error_code ec;
  // The error code form does not throw: a folder that cannot be listed ends the loop with the
  // backups found so far.
  for (fs::directory_iterator it(repertoire_, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code ecEntree;
    if (!it->is_regular_file(ecEntree)) continue;
    // The prefix alone marks a backup, so another regular file in this folder whose name starts
    // with it is counted too and may be removed.
    if (it->path().filename().string().starts_with(prefixeSauvegarde_)) sauvegardes.push_back(*it);
  }
  if (int64_t(sauvegardes.size()) <= nombreSauvegardes_) return;
  // The names begin with the day, so their order is not that of time: a backup of the 1st sorts
  // before one of the 31st of the month before. The sort only makes the choice repeatable when two
  // files have the same date.
  std::sort(sauvegardes.begin(), sauvegardes.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  const fs::directory_entry* plusAncienne = nullptr;
  fs::file_time_type datePlusAncienne{};
  for (const auto& s : sauvegardes) {
    std::error_code ecDate;
    auto date = s.last_write_time(ecDate);
    // A file whose date cannot be read is passed over; it still counted towards the limit.
    if (ecDate) continue;
    // Strictly earlier, so among equal dates the first name is kept. The pointer stays valid
    // because the vector is no longer changed.
    if (!plusAncienne || date < datePlusAncienne) {
      plusAncienne = &s;
      datePlusAncienne = date;
    }
  }
  if (plusAncienne) fs::remove(plusAncienne->path(), ec);
}

// Returns false when the page cannot be opened, the line is not written whole or the flush fails.
bool TJournalEvenements::Ajouter(const std::string& chemin, const std::string& texte) {
  // The path is used only when no stream is open. Code that makes the journal write elsewhere must
  // therefore call Fermer first, or the lines keep going to the previous file.
  if (!flux_) {
    // Append mode puts each write at the current end of the file and keeps the head already there.
    flux_ = std::fopen(chemin.c_str(), "ab");
    if (!flux_) return false;
  }
  std::string ligne = texte + "\r\n";
  bool ok = std::fwrite(ligne.data(), 1, ligne.size(), flux_) == ligne.size();
  // Flushed at once: the page may be opened while the program runs.
  return std::fflush(flux_) == 0 && ok;
}

// May be called with nothing open. Resetting the pointer prevents a second fclose and makes the
// next Ajouter reopen the page.
void TJournalEvenements::Fermer() {
  if (flux_) std::fclose(flux_);
  flux_ = nullptr;
}

// ---- TSingletonJournalEvenements ---------------------------------------------

namespace {
TJournalEvenements* journalPartage = nullptr;
}

// Creates the shared journal on the first call, with the default folder and file name, and
// registers the class for finalisation at that moment, so a program that never asks for the
// journal has nothing to release.
TJournalEvenements* TSingletonJournalEvenements::JournalEvenements() {
  if (!journalPartage) {
    journalPartage = Nouveau<TJournalEvenements>();
    EnregistrerFinalisation(ReferenceClasse());
  }
  return journalPartage;
}

// Creates the journal when there is none, so registering a category is enough to make
// EcrireJournal active.
void TSingletonJournalEvenements::AjouterCategorie(const std::string& nom, const std::string& libelle,
                                                   uint32_t niveau, int32_t valeur, bool drapeau,
                                                   const std::string& texte) {
  JournalEvenements()->AjouterCategorie(nom, libelle, niveau, valeur, drapeau, texte);
}

void TSingletonJournalEvenements::EcrireJournal(const std::string& categorie, const std::string& priorite,
                                                const std::string& description, const std::string& detail,
                                                uint32_t niveau) {
  // Unlike the two methods above, this does not create the journal: events sent before the first
  // JournalEvenements or AjouterCategorie are dropped without a trace.
  if (journalPartage) journalPartage->Ecrire(categorie, priorite, description, detail, niveau);
}

// Destroying the journal closes its stream. With the pointer back to null, later calls to
// EcrireJournal do nothing, whereas JournalEvenements would build a new journal holding only the
// "Interne" category.
void TSingletonJournalEvenements::Finaliser() { FreeAndNil(journalPartage); }

}  // namespace vt
