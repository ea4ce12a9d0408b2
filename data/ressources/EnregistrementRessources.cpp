/*
 * Registers the tables for resources, their composition links and their partitions, by calling
 * each table's own registration routine.
 */
#include "data/ressources/EnregistrementRessources.h"

#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"

namespace vt {

void EnregistrerTablesRessources() {
  EnregistrerTableRessources();
  EnregistrerTableRelationRessources();
  EnregistrerTablesPartitions();
}

}  // namespace vt
