#pragma once
// Makes the database layer's component classes known to the form reader.
void RegisterDatabaseComponents();
