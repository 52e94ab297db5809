-- Extensions of the stand-in ERP database. They live in a schema of their own
-- that no application role can reach: the ERP's stored programs call them by
-- qualified name from SECURITY DEFINER code.
--   pgcrypto: bcrypt hashes of the application role's password.
CREATE SCHEMA ext;
REVOKE ALL ON SCHEMA ext FROM PUBLIC;
CREATE EXTENSION pgcrypto WITH SCHEMA ext;
