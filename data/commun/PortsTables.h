#pragma once
// What the reference tables ask of the layers that land after them: the
// current user's choices, the tables that point at them (courses,
// resources, students, contributions, booking requests), the subject
// visibility, the teacher-status parameters and the main window. Each layer
// fills its entries when it starts; an entry left empty answers the default
// written beside it, which is what a base without that layer holds.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vt {

struct TypePortsTables {
  // Whether an article of the data object `referencant` (courses, resources,
  // students, subject contributions, booking requests) refers to article n
  // of the data object `reference`.
  std::function<bool(std::string_view reference, uint32_t numero, std::string_view referencant)>
      ArticleReference;  // false

  // The calendar the current user chose (per-user parameter) and the
  // selector of the main window.
  std::function<uint32_t()> CalendrierUtilisateur;              // 0
  std::function<void(uint32_t numero)> DefinirCalendrierUtilisateur;
  std::function<void()> RafraichirSelecteurCalendriers;

  // The per-user subject visibility: an entry made for a new subject and
  // removed before a subject goes.
  std::function<void(uint32_t numero)> InitialiserVisibiliteMatiere;
  std::function<void(uint32_t numero)> SupprimerVisibiliteMatiere;
  // A subject of that label and an empty code made through the subject
  // service (0 when refused), and the walk of the courses of a subject.
  std::function<uint32_t(const std::string& libelle)> CreerMatiere;
  std::function<bool(uint32_t matiere, const std::function<bool(void*)>& routine, void* argument)>
      ParcourirCoursDeMatiere;

  // Teacher-status parameters and the apprenticeship-centre activation.
  std::function<bool()> ApportEnAnnuel;                 // false
  std::function<void(bool)> DefinirApportEnAnnuel;      // through its service; errors ignored
  std::function<int32_t()> ApportParDefaut;             // 0
  std::function<bool()> ActivationCFA;                  // false
  // A teacher's record: whether it exists, its status record number and its
  // own annual contribution.
  std::function<bool(uint32_t professeur, uint32_t& statut, int32_t& apport)> LireProfesseur;  // false
};

void InstallerPortsTables(TypePortsTables ports);
const TypePortsTables& PortsTables();

// Each referencing table answers ArticleReference for its own records: its
// registration gives the test here, and a table registered again replaces
// its test. ArticleReference becomes the walk of these tests by name.
using TTestReferencant = std::function<bool(std::string_view reference, uint32_t numero)>;
void EnregistrerReferencant(const std::string& referencant, TTestReferencant test);

// The entry with its default.
bool ArticleReferenceAilleurs(std::string_view reference, uint32_t numero, std::string_view referencant);

}  // namespace vt
